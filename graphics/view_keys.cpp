// The view-control key reader; see view_keys.h.
#include "graphics/view_keys.h"

#include <array>

#include "base/code_pages.h"
#include "graphics/cursor_input.h"
#include "graphics/grid.h"
#include "graphics/redraw.h"
#include "graphics/step_menu.h"
#include "graphics/view_commands.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/keyboard_layouts.h"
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

bool IsGridKey(unsigned char key) { return ui::IsCommandKey("X", key); }

void GridStepKey() {
  GridSettings& grid = TheViewControl().grid;
  float step = grid.stepX;
  unsigned char menuKey = 0;
  StepMenu(base::ToCp866("Шаг сетки;Grid step;Krok siatki"), step, menuKey);
  ui::ShowStatusLine(0, "SETKA");
  ui::ShowStatusLine(1, "SETKA 0");
  ui::ShowStatusLine(2, "SETKA 0");
  ClipToWindow();
  DrawGrid(grid.colour);
  SetGridStep(step);
  if (step > 0.0f) SetCursorStep(step);
  DrawGrid(grid.colour);
}

// An arrow key, plain or with Ctrl: which way it shifts the view (in steps of
// the shift step; the picture moves with the arrow) and about which axis and
// which way it turns it.
struct ArrowRow {
  unsigned char plain;
  unsigned char ctrl;
  int shiftX;
  int shiftY;
  int turnAxis;
  int turnSign;
};

constexpr std::array kArrows = std::to_array<ArrowRow>({
    {kExtUp, kExtCtrlUp, 0, -1, 1, -1},
    {kExtDown, kExtCtrlDown, 0, 1, 1, 1},
    {kExtLeft, kExtCtrlLeft, 1, 0, 2, 1},
    {kExtRight, kExtCtrlRight, -1, 0, 2, -1},
});

const ArrowRow* FindArrow(unsigned char code) {
  for (const ArrowRow& row : kArrows) {
    if (row.plain == code || row.ctrl == code) return &row;
  }
  return nullptr;
}

void Shift(const ArrowRow& arrow) {
  ViewState& v = TheViewState();
  const ShiftStep& step = v.shiftStep;
  if (arrow.shiftX != 0) v.centreX += static_cast<float>(arrow.shiftX * step.ShiftX) * v.scaleX;
  if (arrow.shiftY != 0) v.centreY += static_cast<float>(arrow.shiftY * step.ShiftY) * v.scaleY;
}

void Rotate(const ArrowRow& arrow) {
  const RotationStep r = TheViewControl().rotationStep;
  RotateView(arrow.turnAxis, arrow.turnSign * r.s, r.c);
}

void TurnAboutDepth(double sign) {
  const RotationStep r = TheViewControl().rotationStep;
  RotateView(3, sign * r.s, r.c);
}

// The extended keys other than the arrows.
struct ExtendedKeyRow {
  unsigned char code;
  void (*change)();
};

constexpr std::array kExtendedKeys = std::to_array<ExtendedKeyRow>({
    {kExtWheelForward, [] { ZoomAboutMouse(kWheelZoom); }},
    {kExtWheelBack, [] { ZoomAboutMouse(1.0f / kWheelZoom); }},
    {kExtPageUp, [] { ScaleViewAboutCentre(true, kPageZoom); }},
    {kExtPageDown, [] { ScaleViewAboutCentre(false, kPageZoom); }},
    {kExtShiftUp, [] { TurnAboutDepth(1.0); }},
    {kExtShiftLeft, [] { TurnAboutDepth(1.0); }},
    {kExtShiftRight, [] { TurnAboutDepth(-1.0); }},
    {kExtShiftDown, [] { TurnAboutDepth(-1.0); }},
});

}  // namespace

void ShiftViewByArrow(unsigned char code) {
  if (const ArrowRow* arrow = FindArrow(code)) Shift(*arrow);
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
  for (const ExtendedKeyRow& row : kExtendedKeys) {
    if (row.code == code) {
      row.change();
      return;
    }
  }
  const ArrowRow* arrow = FindArrow(code);
  if (arrow == nullptr) return;
  // Plain arrows shift in arrow mode 0, Ctrl+arrows in mode 1; otherwise
  // they turn.
  const int shiftingMode = code == arrow->plain ? 0 : 1;
  if (TheViewControl().ArrowMode == shiftingMode) {
    Shift(*arrow);
  } else {
    Rotate(*arrow);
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

}  // namespace graphics
