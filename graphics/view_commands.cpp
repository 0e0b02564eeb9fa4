// The character commands of view control; see view_commands.h.
#include "graphics/view_commands.h"

#include "graphics/axes_triad.h"
#include "graphics/grid.h"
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
#include "ui/code_pages.h"
#include "ui/language.h"
#include "ui/number_entry.h"
#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

constexpr unsigned char kCtrlB = 2;
constexpr unsigned char kCtrlD = 4;
constexpr unsigned char kCtrlE = 5;
constexpr unsigned char kTab = 9;
constexpr unsigned char kCtrlK = 11;
constexpr unsigned char kCtrlN = 14;
constexpr unsigned char kCtrlQ = 17;
constexpr unsigned char kCtrlR = 18;
constexpr unsigned char kCtrlV = 22;
constexpr unsigned char kCtrlZ = 26;

// The Latin capital of a command letter typed as a Latin or a code page 866
// Cyrillic letter on the same key; 0 for other keys.
char CommandLetter(unsigned char key) {
  switch (key) {
    case 'B':
    case 'b':
    case 0x88:
    case 0xA8:
      return 'B';
    case 'R':
    case 'r':
    case 0x8A:
    case 0xAA:
      return 'R';
    case 'V':
    case 'v':
    case 0x8C:
    case 0xAC:
      return 'V';
    case 'Z':
    case 'z':
    case 0x9F:
    case 0xEF:
      return 'Z';
    case 'E':
    case 'e':
    case 0x93:
    case 0xE3:
      return 'E';
    case 'G':
    case 'g':
    case 0x8F:
    case 0xAF:
      return 'G';
    default:
      return 0;
  }
}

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

void CommandByLetter(char letter) {
  switch (letter) {
    case 'B':
      FitCurrentWindow();
      break;
    case 'R':
      FullRepaint();
      break;
    case 'V':
      RecallViewMenu();
      SaveView(1, 0);
      DrawWindowFrame();
      Redraw();
      RestoreView(1, 0);
      break;
    case 'Z':
      ZoomWindow();
      break;
    case 'E':
      AlignPlaneWithScreen();
      Redraw();
      break;
    case 'G':
      PlaneDepthCommand();
      break;
    default:
      break;
  }
}

}  // namespace

bool IsViewCommand(unsigned char key) {
  if (CommandLetter(key) != 0) return true;
  switch (key) {
    case kCtrlB:
    case kCtrlD:
    case kCtrlE:
    case kTab:
    case kCtrlK:
    case kCtrlN:
    case kCtrlQ:
    case kCtrlR:
    case kCtrlV:
    case kCtrlZ:
    case ',':
    case '<':
    case '.':
    case '>':
    case '!':
    case '@':
    case '$':
    case '/':
    case '%':
    case ';':
    case '?':
      return true;
    default:
      return false;
  }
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
  ui::EditValue(ui::ToCp866("Глубина ="), depth, status);
  DrawPlaneMarks();
  if (status != ui::kEntryCancelled) SetPlaneDepth(depth);
  // Drawn again also after a cancelled entry: the marks were erased above.
  DrawPlaneMarks();
}

void ViewKey(unsigned char key) {
  const char letter = CommandLetter(key);
  if (letter != 0) {
    CommandByLetter(letter);
    return;
  }
  ViewControl& control = TheViewControl();
  switch (key) {
    case kCtrlB:
      FitLayout();
      break;
    case kCtrlR:
      RedrawLayout();
      break;
    case kCtrlN:
      Redraw();
      break;
    case kCtrlV:
      SaveViewMenu();
      break;
    case kCtrlE:
      AlignPlaneWithScreen();
      Redraw();
      break;
    case ',':
      control.ArrowMode = 1;
      control.rotationStep = kRotation15;
      break;
    case '<':
      control.ArrowMode = 1;
      control.rotationStep = kRotation5;
      break;
    case '.':
      control.ArrowMode = 0;
      SetShiftStep(4);
      break;
    case '>':
      control.ArrowMode = 0;
      SetShiftStep(8);
      break;
    case '!':
      SingleWindowLayout();
      break;
    case '@':
      TwoWindowLayout();
      break;
    case '$':
      FourWindowLayout();
      break;
    case kTab:
      NextWindow();
      break;
    case '/':
    case '%':
      SwitchMenuType();
      break;
    case ';':
      if (control.backgroundDialog != nullptr) {
        unsigned char dialogKey = key;
        control.backgroundDialog(dialogKey);
      }
      break;
    case '?':
      if (control.informationMenu != nullptr) control.informationMenu();
      RedrawWithMenu();
      break;
    case kCtrlQ: {
      int& fill = TheDrawingSettings().fillMode;
      fill = 1 - fill;
      Redraw();
      break;
    }
    case kCtrlK: {
      int& language = ui::Language();
      language = language + 1 > 2 ? 0 : language + 1;
      Redraw();
      break;
    }
    case kCtrlD:
      WID_DELLAST();
      break;
    case kCtrlZ:
      if (control.exitHook != nullptr) control.exitHook();
      break;
    default:
      break;
  }
}

}  // namespace graphics
