// The inventory of the program's mutable state, layer by layer; see
// program_reset.h.
#include "app/program_reset.h"

#include "base/axis_letters.h"
#include "base/language.h"
#include "drawings/cutting_plan.h"
#include "drawings/house_settings.h"
#include "drawings/house_view_menu.h"
#include "drawings/print_items.h"
#include "drawings/sheet_state.h"
#include "drawings/wall_developments.h"
#include "graphics/cursor_input.h"
#include "graphics/graphics_kernel.h"
#include "graphics/view_control.h"
#include "model/menus/edit_scope.h"
#include "model/menus/placement_marker.h"
#include "model/menus/wall_plane.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/project_history.h"
#include "model/startup.h"
#include "ui/file_list.h"
#include "ui/help_page.h"
#include "ui/manual.h"
#include "ui/menu_state.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/printer.h"
#include "ui/program_description.h"

namespace app {

namespace {

// base: the language and the axis letters in use.
void ResetBase() {
  base::Language() = base::kRussian;
  base::AxisLetters() = base::CyrillicAxisLetters();
}

// ui/platform: the key stream and its modifiers, the headless back end's
// pending pointer move and opened document, the printer's operations.
void ResetPlatform() {
  platform::ResetInputState();
  platform::ResetHeadlessState();
  platform::ResetPrinterOps();
}

// ui: the menu state (items, panel lines, key reader, viewport restorer), the
// file chooser's list, the help page layout, the manual's name and place, the
// description hook.
void ResetUi() {
  ui::ResetMenuState();
  ui::TheFileList() = ui::FileListState{};
  ui::TheHelpPage() = ui::HelpPageLayout{};
  ui::TheManualSettings() = ui::ManualSettings{};
  ui::ProgramDescription() = nullptr;
}

// graphics: view, picture hooks, display list, pens and drawing settings,
// output hooks, device output, printer state, world pen (the kernel's own
// reset); the view control's settings; the cursor and its shape.
void ResetGraphics() {
  graphics::ResetGraphicsKernel();
  graphics::ResetViewControl();
  graphics::ResetCursorState();
}

// model: the project, the output settings, the program's running state, the
// undo history and the count of open editing commands.
void ResetModel() {
  model::ResetProject();
  model::TheProjectHistory() = model::ProjectHistory{};
  model::ResetEditScopes();
  model::TheOutputSettings() = model::OutputSettings{};
  model::TheProgramState() = model::ProgramState{};
}

// drawings: the house view settings, the sheets' state and the cutting plan's
// figures and blank count, the print items and the pickers bound into them.
void ResetDrawings() {
  drawings::ResetHouseSettings();
  drawings::ResetSheetState();
  drawings::TheCuttingPlanFigures() = drawings::CuttingPlanFigures{};
  drawings::BlankCount() = 0;
  drawings::ResetPrintItems();
  drawings::PickShownWall = drawings::PickNearestWall;
  drawings::PickSheetPoint = drawings::PickSheetPointWithCursor;
}

// The model's menus: the wall planes entered and the placement marker.
void ResetMenus() {
  model::ForgetWallPlanes();
  model::ThePlacementMarker() = model::PlacementMarker{};
}

}  // namespace

void ResetProgramState() {
  ResetBase();
  ResetPlatform();
  ResetUi();
  ResetGraphics();
  ResetModel();
  ResetDrawings();
  ResetMenus();
}

}  // namespace app
