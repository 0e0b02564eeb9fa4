// The view-control key reader; see view_keys.h.
#include "graphics/view_keys.h"

#include "graphics/cursor_input.h"
#include "graphics/grid.h"
#include "graphics/redraw.h"
#include "graphics/step_menu.h"
#include "graphics/view_commands.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/code_pages.h"
#include "ui/menu_keys.h"
#include "ui/panel_messages.h"
#include "ui/platform/window.h"

namespace graphics {

namespace {

constexpr float kMouseZoom = 1.4f;
constexpr float kWheelZoom = 1.2f;
constexpr float kPageZoom = 1.5f;
constexpr unsigned char kCtrlE = 5;
constexpr unsigned char kCtrlZ = 26;

// View coordinates of the working-plane point under the mouse. The mouse is
// taken relative to the current window's corner, so that zooming about the
// mouse also works in the windows of two- and four-window layouts.
Point3 ViewPointUnderMouse(const platform::MouseState& mouse) {
  const Viewport& window = TheViewState().viewport;
  const Point3 local = PixelToPlane(mouse.x - window.left, mouse.y - window.top, 0.0f);
  const Point3 world = LocalToWorld(local.x, local.y, local.z);
  return WorldToView(world.x, world.y, world.z);
}

void ZoomAboutMouse(float factor) {
  const Point3 p = ViewPointUnderMouse(platform::MousePos());
  ZoomAbout(p.x, p.y, p.z, factor);
}

// "+", "-", "=", "_" with the mouse over the drawing area.
void MouseZoomKey(unsigned char key) {
  const platform::MouseState mouse = platform::MousePos();
  const DrawingArea& area = TheViewState().drawingArea;
  if (mouse.x < area.left || mouse.x > area.right || mouse.y < area.top || mouse.y > area.bottom) {
    return;
  }
  if (key == '_') ZoomAboutMouse(1.0f / kMouseZoom);
  if (key == '+') ZoomAboutMouse(kMouseZoom);
  Redraw();
}

bool IsGridKey(unsigned char key) { return key == 'X' || key == 'x' || key == 0x97 || key == 0xE7; }

void GridStepKey() {
  GridSettings& grid = TheViewControl().grid;
  float step = grid.stepX;
  unsigned char menuKey = 0;
  StepMenu(ui::ToCp866("Шаг сетки"), step, menuKey);
  ui::ShowStatusLine(0, "SETKA");
  ui::ShowStatusLine(1, "SETKA 0");
  ui::ShowStatusLine(2, "SETKA 0");
  ClipToWindow();
  DrawGrid(grid.colour);
  SetGridStep(step);
  if (step > 0.0f) SetCursorStep(step);
  DrawGrid(grid.colour);
}

enum class Arrow { kNone, kUp, kDown, kLeft, kRight };

Arrow PlainArrow(unsigned char code) {
  switch (code) {
    case kExtUp:
      return Arrow::kUp;
    case kExtDown:
      return Arrow::kDown;
    case kExtLeft:
      return Arrow::kLeft;
    case kExtRight:
      return Arrow::kRight;
    default:
      return Arrow::kNone;
  }
}

Arrow CtrlArrow(unsigned char code) {
  switch (code) {
    case kExtCtrlUp:
      return Arrow::kUp;
    case kExtCtrlDown:
      return Arrow::kDown;
    case kExtCtrlLeft:
      return Arrow::kLeft;
    case kExtCtrlRight:
      return Arrow::kRight;
    default:
      return Arrow::kNone;
  }
}

void Shift(Arrow arrow) {
  ViewState& v = TheViewState();
  const ShiftStep& step = v.shiftStep;
  switch (arrow) {
    case Arrow::kUp:
      v.centreY -= static_cast<float>(step.ShiftY) * v.scaleY;
      break;
    case Arrow::kDown:
      v.centreY += static_cast<float>(step.ShiftY) * v.scaleY;
      break;
    case Arrow::kLeft:
      v.centreX += static_cast<float>(step.ShiftX) * v.scaleX;
      break;
    case Arrow::kRight:
      v.centreX -= static_cast<float>(step.ShiftX) * v.scaleX;
      break;
    case Arrow::kNone:
      break;
  }
}

void Rotate(Arrow arrow) {
  const RotationStep r = TheViewControl().rotationStep;
  switch (arrow) {
    case Arrow::kUp:
      RotateView(1, -r.s, r.c);
      break;
    case Arrow::kDown:
      RotateView(1, r.s, r.c);
      break;
    case Arrow::kLeft:
      RotateView(2, r.s, r.c);
      break;
    case Arrow::kRight:
      RotateView(2, -r.s, r.c);
      break;
    case Arrow::kNone:
      break;
  }
}

}  // namespace

void ShiftViewByArrow(unsigned char code) {
  const Arrow plain = PlainArrow(code);
  Shift(plain != Arrow::kNone ? plain : CtrlArrow(code));
}

void ScaleViewAboutCentre(bool enlarge, float factor) {
  ViewState& v = TheViewState();
  if (enlarge) {
    if (v.scaleX <= kMinimumScale) return;
    v.scaleX /= factor;
    v.scaleY /= factor;
    v.scaleZ /= factor;
  } else {
    v.scaleX *= factor;
    v.scaleY *= factor;
    v.scaleZ *= factor;
  }
}

void ApplyExtendedViewKey(unsigned char code) {
  const ViewControl& control = TheViewControl();
  const RotationStep r = control.rotationStep;
  switch (code) {
    case kExtWheelForward:
      ZoomAboutMouse(kWheelZoom);
      return;
    case kExtWheelBack:
      ZoomAboutMouse(1.0f / kWheelZoom);
      return;
    case kExtPageUp:
      ScaleViewAboutCentre(true, kPageZoom);
      return;
    case kExtPageDown:
      ScaleViewAboutCentre(false, kPageZoom);
      return;
    case kExtShiftUp:
    case kExtShiftLeft:
      RotateView(3, r.s, r.c);
      return;
    case kExtShiftRight:
    case kExtShiftDown:
      RotateView(3, -r.s, r.c);
      return;
    default:
      break;
  }
  const Arrow plain = PlainArrow(code);
  const Arrow ctrl = CtrlArrow(code);
  if (plain != Arrow::kNone) {
    if (control.ArrowMode == 0) {
      Shift(plain);
    } else {
      Rotate(plain);
    }
  } else if (ctrl != Arrow::kNone) {
    if (control.ArrowMode == 1) {
      Shift(ctrl);
    } else {
      Rotate(ctrl);
    }
  }
}

unsigned char ReadViewKey() {
  platform::ShowMouse();
  unsigned char key = ui::ReadButtonKey();
  platform::HideMouse();

  // A blank here did not hit a button.
  if (key == ' ' || key == kCtrlE) return ' ';
  if (key == '+' || key == '-' || key == '=' || key == '_') {
    MouseZoomKey(key);
    return key;
  }
  if (key == 0) {
    ApplyExtendedViewKey(ui::ReadButtonKey());
    SaveView(1, 0);
    SaveView(2, TheViewState().currentWindow);
    Redraw();
    return kHandledExtendedKey;
  }
  if (IsGridKey(key)) {
    GridStepKey();
    return kHandledCharacterKey;
  }
  if (IsViewCommand(key)) {
    ViewKey(key);
    return key == kCtrlZ ? kCtrlZ : kHandledCharacterKey;
  }
  return key;
}

void ReadViewKey(unsigned char& key) { key = ReadViewKey(); }

}  // namespace graphics
