// The character commands of view control; see view_commands.h.
#include "graphics/view_commands.h"

#include <array>
#include <string_view>

#include "base/code_pages.h"
#include "base/language.h"
#include "graphics/axes_triad.h"
#include "graphics/background_dialog.h"
#include "graphics/grid.h"
#include "graphics/info_menu.h"
#include "graphics/layout_commands.h"
#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "graphics/saved_view_menu.h"
#include "graphics/view_control.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "graphics/zoom_window.h"
#include "ui/keyboard_layouts.h"
#include "ui/number_entry.h"
#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

void SetShiftStep(int divisor) {
  TheViewControl().shiftDivisor = divisor;
  ApplyShiftDivisor();
}

// What the depth key erases and draws again by exclusive-or.
void DrawPlaneMarks() {
  const ViewControl& control = TheViewControl();
  ClipToWindow();
  DrawGrid(control.grid.colour);
  if (control.planeAxesShown != 0) DrawPlaneAxes();
  if (control.planeFrameShown != 0 && control.planeFrame != nullptr) control.planeFrame();
}

void RecallView() {
  RecallViewMenu();
  SaveView(1, 0);
  DrawWindowFrame();
  Redraw();
  RestoreView(1, 0);
}

void ZoomToWindow() { ZoomWindow(); }

void AlignPlaneAndRedraw() {
  AlignPlaneWithScreen();
  Redraw();
}

void TurnBy15Degrees() {
  ViewControl& control = TheViewControl();
  control.ArrowMode = 1;
  control.rotationStep = kRotation15;
}

void TurnBy5Degrees() {
  ViewControl& control = TheViewControl();
  control.ArrowMode = 1;
  control.rotationStep = kRotation5;
}

void ShiftByQuarter() {
  TheViewControl().ArrowMode = 0;
  SetShiftStep(4);
}

void ShiftByEighth() {
  TheViewControl().ArrowMode = 0;
  SetShiftStep(8);
}

// A test may put its own dialog in place of the program's.
void BackgroundDialog() {
  unsigned char dialogKey = ';';
  const BackgroundDialogProc dialog = TheViewControl().backgroundDialog;
  if (dialog != nullptr) {
    dialog(dialogKey);
  } else {
    ChooseBackground(dialogKey);
  }
}

void InformationMenu() {
  const ViewDialogProc menu = TheViewControl().informationMenu;
  if (menu != nullptr) {
    menu();
  } else {
    ShowInfoMenu();
  }
  RedrawWithMenu();
}

void FlipFillMode() {
  int& fill = TheDrawingSettings().fillMode;
  fill = 1 - fill;
  Redraw();
}

void NextLanguage() {
  int& language = base::Language();
  language = language + 1 > 2 ? 0 : language + 1;
  Redraw();
}

// The hook is read when the key comes, not when the table is built.
void DeleteLast() { WID_DELLAST(); }
void RedoLast() { WID_REDO(); }

void ExitHook() {
  const ViewDialogProc hook = TheViewControl().exitHook;
  if (hook != nullptr) hook();
}

struct ViewCommandRow {
  // The keys that give the command; a letter stands for either case and for
  // the Cyrillic letters on its key (ui::IsCommandKey).
  std::string_view keys;
  void (*command)();
  bool inCursor;  // also carried out while the cursor runs
};

constexpr std::array kViewCommands = std::to_array<ViewCommandRow>({
    {"B", FitCurrentWindow, true},
    {"R", FullRepaint, true},
    {"V", RecallView, true},
    {"Z", ZoomToWindow, true},
    {"E", AlignPlaneAndRedraw, false},
    {"G", PlaneDepthCommand, false},
    {"\x02", FitLayout, true},            // Ctrl-B
    {"\x12", RedrawLayout, true},         // Ctrl-R
    {"\x0E", Redraw, true},               // Ctrl-N
    {"\x16", SaveViewMenu, true},         // Ctrl-V
    {"\x05", AlignPlaneAndRedraw, true},  // Ctrl-E
    {",", TurnBy15Degrees, false},
    {"<", TurnBy5Degrees, false},
    {".", ShiftByQuarter, false},
    {">", ShiftByEighth, false},
    {"!", SingleWindowLayout, true},
    {"@", TwoWindowLayout, true},
    {"$", FourWindowLayout, true},
    {"\t", NextWindow, true},
    {"/", SwitchMenuType, false},  // the cursor steers by mouse with "/"
    {"%", SwitchMenuType, true},
    {";", BackgroundDialog, false},
    {"?", InformationMenu, false},
    {"\x11", FlipFillMode, true},  // Ctrl-Q
    {"\x0B", NextLanguage, true},  // Ctrl-K
    {"\x04", DeleteLast, true},    // Ctrl-D
    {"\x19", RedoLast, true},      // Ctrl-Y
    {"\x1A", ExitHook, false},     // Ctrl-Z
});

const ViewCommandRow* FindViewCommand(unsigned char key) {
  for (const ViewCommandRow& row : kViewCommands) {
    if (ui::IsCommandKey(row.keys, key)) return &row;
  }
  return nullptr;
}

}  // namespace

bool IsViewCommand(unsigned char key) { return FindViewCommand(key) != nullptr; }

bool IsCursorViewCommand(unsigned char key) {
  const ViewCommandRow* row = FindViewCommand(key);
  return row != nullptr && row->inCursor;
}

void FitCurrentWindow() {
  RestoreView(1, 0);
  FitView();
  SaveView(1, 0);
}

void FullRepaint() {
  ClearScreenRect(0, 0, platform::GetMaxX() - 1, platform::GetMaxY() - 1);
  RestoreView(1, 0);
  Redraw();
  SaveView(1, 0);
}

void PlaneDepthCommand() {
  float depth = TheViewState().workingPlane.depth;
  int status = ui::kEntryEmpty;
  ui::EditValue(base::ToCp866("Глубина =;Depth =;G~l~eboko~s~c ="), depth, status);
  DrawPlaneMarks();
  if (status != ui::kEntryCancelled) SetPlaneDepth(depth);
  // Drawn again also after a cancelled entry: the marks were erased above.
  DrawPlaneMarks();
}

void ViewKey(unsigned char key) {
  if (const ViewCommandRow* row = FindViewCommand(key)) row->command();
}

}  // namespace graphics
