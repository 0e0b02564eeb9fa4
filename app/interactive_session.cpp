// The interactive program; see interactive_session.h.
#include "app/interactive_session.h"

#include <cstdlib>
#include <string>

#include "app/platform_session.h"
#include "app/project_startup.h"
#include "base/code_pages.h"
#include "base/message_text.h"
#include "drawings/house_drawing.h"
#include "drawings/print_items.h"
#include "graphics/cursor_input.h"
#include "graphics/graphics_kernel.h"
#include "graphics/pens.h"
#include "graphics/print_command.h"
#include "graphics/redraw.h"
#include "graphics/screen_setup.h"
#include "graphics/sheet_print_command.h"
#include "graphics/splash_screen.h"
#include "graphics/title_picture.h"
#include "graphics/view_control.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "model/menus/cursor_steps.h"
#include "model/menus/information_screen.h"
#include "model/menus/main_menu.h"
#include "model/menus/sheet_point_pick.h"
#include "model/menus/undo_commands.h"
#include "model/startup.h"
#include "ui/manual.h"
#include "ui/menu_layout.h"
#include "ui/panel_messages.h"
#include "ui/pen_thickness_screen.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"
#include "ui/program_description.h"

namespace app {

namespace {

// The window, the stroke font, the kernel and the panel, in the order the
// layers depend on each other.
void OpenWindowAndLayers() {
  // Each call builds on the ones before it, so the window exists before the font, the kernel, the
  // menu layout and the screen areas are set up.
  OpenMainWindow();
  platform::InitStrokeFont();
  graphics::InitGraphicsKernel();
  ui::ComputeMenuLayout();
  graphics::ComputeScreenAreas();
  graphics::InitViewControl();
  graphics::InitScreen();
  // Lower layers call upward through these function pointers; they are bound only after every
  // layer they connect has been initialised.
  graphics::KernelMessage = ui::ShowMessageLine;
  graphics::PenThicknessScreen = ui::PenThicknessScreen;
  drawings::ExportPrintCommand = graphics::PrintCommand;
  drawings::SheetPrintItem = graphics::SheetPrintCommand;
  model::BindDrawingPickers();
  platform::SetCloseQuestionFallback(ui::AskCloseOnPanel);
}

void SetManualFile() { ui::TheManualSettings().fileName = ui::kManualFileName; }

// The title picture is drawn once, the splash over it, then the description.
void ShowTitleScreens() {
  // Both hooks are set before anything is drawn; Redraw then paints the title picture through the
  // hook just assigned, and the splash goes over it.
  ui::ProgramDescription() = model::ShowInformation;
  graphics::WID_RIS = graphics::DrawTitlePicture;
  graphics::Redraw();
  graphics::ShowStartupSplash();
  model::ShowStartupInformation();
}

void InitialiseView() {
  graphics::SetStartupViewSettings();
  model::ApplyCursorStepsFromSettings();
}

void SetUpStartView() {
  model::ApplyCursorStepsFromSettings();
  graphics::LoadStandardView(8);
  graphics::ApplyViewMatrix();
  graphics::FitView();
  graphics::FitView();
}

// A project named on the command line that could not be read: the default
// project stays, and the user is told before the menus start.
void TellRefusedProject(const model::StartupResult& result) {
  // Static, so the three semicolon-separated wordings are converted to code page 866 only once.
  // The Polish wording writes its accented letters as "~" escapes.
  static const std::string heading = base::ToCp866(
      "Проект не прочитан, используется проект по умолчанию:;"
      "The project was not read, the default project is used:;"
      "Projekt nie zosta~l wczytany, u~zyto projektu domy~slnego:");
  base::MessageText detail;
  // Each message is appended with a space after it, so the detail reads as one run of sentences;
  // an empty list leaves the detail empty.
  for (const std::string& message : result.messages) {
    detail += base::MessageText::FromTrilingual(message) + base::MessageText::Verbatim(" ");
  }
  ui::ShowFailureAndWait(heading, detail.Trilingual());
}

[[noreturn]] void Shutdown() {
  platform::ReleaseStrokeFont();
  graphics::ShutdownGraphicsKernel();
  platform::CloseDevice();
}

}  // namespace

int RunInteractiveProgram(const CommandLine& options, void (*atEnd)()) {
  // A status from StartPlatform ends the run before any window step is taken.
  if (const auto status = StartPlatform(options)) return *status;
  model::StartupSteps steps;
  steps.setManualFile = SetManualFile;
  steps.openWindow = OpenWindowAndLayers;
  steps.showTitleScreens = ShowTitleScreens;
  steps.installHouseDrawing = drawings::InstallHouseDrawing;
  steps.initialiseView = InitialiseView;
  steps.setUpStartView = SetUpStartView;
  // All six steps are set here. The headless variant below leaves out showTitleScreens.
  const model::StartupResult result = StartProject(options, steps);
  if (result.projectRefused) TellRefusedProject(result);
  model::BindUndoCommands();
  // Registered after start-up: objects constructed before std::atexit is called are destroyed only
  // after the handler has run.
  if (atEnd != nullptr) std::atexit(atEnd);
  model::RunMainLoop();
  // Shutdown is declared [[noreturn]], so control never reaches the end of this function.
  Shutdown();
}

int RunHeadlessOutputs(const CommandLine& options, int (*outputs)()) {
  // Only this copy is forced headless; StartProject below gets the caller's options, whose project
  // parameter is the same.
  CommandLine headless = options;
  headless.headless = true;
  if (const auto status = StartPlatform(headless)) return *status;
  model::StartupSteps steps;
  steps.setManualFile = SetManualFile;
  steps.openWindow = OpenWindowAndLayers;
  steps.installHouseDrawing = drawings::InstallHouseDrawing;
  steps.initialiseView = InitialiseView;
  steps.setUpStartView = SetUpStartView;
  const model::StartupResult result = StartProject(options, steps);
  // A refused start project ends batch work with 1 before outputs runs, while the interactive run
  // keeps the default project.
  if (result.projectRefused) return 1;
  return outputs();
}

}  // namespace app
