// The graphic cursor; see cursor_input.h.
#include "graphics/cursor_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "base/code_pages.h"
#include "graphics/cursor_shape.h"
#include "graphics/cursor_status.h"
#include "graphics/primitives.h"
#include "graphics/redraw.h"
#include "graphics/step_menu.h"
#include "graphics/view_commands.h"
#include "graphics/view_keys.h"
#include "graphics/view_state.h"
#include "graphics/working_plane.h"
#include "ui/keyboard_layouts.h"
#include "ui/platform/input_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/window.h"

namespace graphics {

namespace {

constexpr float kCursorZoom = 1.5f;
constexpr int kMarkerColour = 12;
constexpr double kDegree = std::numbers::pi / 180.0;

// One run of CursorInput: the cursor's local position, whether its shape is
// on the screen, and the pointer as last seen.
struct CursorRun {
  float lx = 0.0f;
  float ly = 0.0f;
  float lz = 0.0f;
  bool drawn = false;
  platform::ScreenPoint client{};
  int pointerX = 0;
  int pointerY = 0;
  int button = 0;
};

bool PixelInWindow(const Pixel3& p) {
  const Viewport& window = TheViewState().viewport;
  return p.x >= 0 && p.x <= window.width && p.y >= 0 && p.y <= window.height;
}

void Show(CursorRun& run) {
  if (run.drawn) return;
  CursorShape(run.lx, run.ly, run.lz);
  run.drawn = true;
}

void Hide(CursorRun& run) {
  if (!run.drawn) return;
  CursorShape(run.lx, run.ly, run.lz);
  run.drawn = false;
}

// Screen position of a pixel of the current window's inset rectangle.
platform::ScreenPoint PixelToScreen(const CursorRun& run, int px, int py) {
  const Viewport& w = TheViewState().viewport;
  return {run.client.x + w.left + w.inset + px, run.client.y + w.top + w.inset + py};
}

Point3 CursorWorld(const CursorRun& run) { return LocalToWorld(run.lx, run.ly, run.lz); }

void KeepPoint(const CursorRun& run) { TheViewState().workingPlane.cursorPoint = CursorWorld(run); }

void TakeKeptPoint(CursorRun& run) {
  const Point3 local = WorldToLocal(TheViewState().workingPlane.cursorPoint);
  run.lx = local.x;
  run.ly = local.y;
  run.lz = local.z;
}

// The system pointer onto the cursor, so that the mouse takes over from there.
void PointerToCursor(CursorRun& run) {
  const Pixel3 p = LocalToPixel(run.lx, run.ly, run.lz);
  if (!PixelInWindow(p)) return;
  const platform::ScreenPoint s = PixelToScreen(run, p.x, p.y);
  platform::SetMouseScreenPos(s.x, s.y);
  run.pointerX = s.x;
  run.pointerY = s.y;
}

// The cursor onto the pointer when the pointer has moved since last seen.
void FollowPointer(CursorRun& run, const platform::MouseState& m) {
  if (m.x == run.pointerX && m.y == run.pointerY) return;
  run.pointerX = m.x;
  run.pointerY = m.y;
  const Viewport& w = TheViewState().viewport;
  int px = m.x - run.client.x - w.left - w.inset;
  int py = m.y - run.client.y - w.top - w.inset;
  px = std::clamp(px, 1, w.width);
  py = std::clamp(py, 1, w.height);
  Hide(run);
  const Point3 local = PixelToPlane(px, py, run.lz);
  run.lx = local.x;
  run.ly = local.y;
  Show(run);
  CursorStatus(run.lx, run.ly, run.lz);
}

// A scripted key stream moves the pointer only while keys are read, so
// waiting for the pointer with no key queued would never end.
bool PointerMovesOnlyWithKeys() { return !platform::Input().script.empty(); }

// Lets the cursor follow the mouse until a key waits. True when a button
// press without a key ended the input (key set).
bool SteerByMouse(CursorRun& run, unsigned char& key) {
  while (TheCursorState().mouseSteering != 0) {
    const bool waiting = platform::KeyPressed();
    const platform::MouseState m = platform::MouseScreenPos();
    // A move that came in together with a click is taken first, so that the
    // click's key finds the cursor where the click was.
    FollowPointer(run, m);
    const bool pressed = m.button != run.button;
    run.button = m.button;
    if (waiting) return false;
    if (pressed) {
      if (m.button == 1) key = ' ';
      if (m.button == 2) key = 13;
      if (m.button == 4) key = 'C';
      if (m.button == 1 || m.button == 2 || m.button == 4) return true;
    }
    if (PointerMovesOnlyWithKeys()) return false;
    platform::Delay(1);
  }
  return false;
}

// v moved by `delta` and snapped to the nearest multiple of |step|.
float Snapped(float v, float delta, float step) {
  const double moved = static_cast<double>(v) + delta;
  if (step == 0.0f) return static_cast<float>(moved);
  return static_cast<float>(std::nearbyint(moved / step) * step);
}

// The keys that move the cursor by its step along one of the plane's axes
// (0 x, 1 y, 2 z), snapping it to the step's grid.
struct CursorMoveRow {
  unsigned char code;
  int axis;
  float sign;
};

constexpr std::array kCursorMoves = std::to_array<CursorMoveRow>({
    {kExtUp, 1, 1.0f},
    {kExtDown, 1, -1.0f},
    {kExtRight, 0, 1.0f},
    {kExtLeft, 0, -1.0f},
    {kExtShiftUp, 2, 1.0f},
    {kExtShiftDown, 2, -1.0f},
});

// Arrow keys, Shift+Up/Down and End (back onto the plane). False for other
// codes.
bool MoveByKey(CursorRun& run, unsigned char code) {
  const CursorState& c = TheCursorState();
  std::array<float, 3> local = {run.lx, run.ly, run.lz};
  if (code == kExtEnd) {
    local[2] = 0.0f;
  } else {
    const auto row = std::ranges::find(kCursorMoves, code, &CursorMoveRow::code);
    if (row == kCursorMoves.end()) return false;
    const std::array<float, 3> steps = {c.stepX, c.stepY, c.stepZ};
    const float step = steps[static_cast<std::size_t>(row->axis)];
    float& v = local[static_cast<std::size_t>(row->axis)];
    v = Snapped(v, row->sign * step, step);
  }
  if (!PixelInWindow(LocalToPixel(local[0], local[1], local[2]))) return true;
  Hide(run);
  run.lx = local[0];
  run.ly = local[1];
  run.lz = local[2];
  Show(run);
  return true;
}

Point3 CursorViewPoint(const CursorRun& run) {
  const Point3 w = CursorWorld(run);
  return WorldToView(w.x, w.y, w.z);
}

// The view changes of the page keys, the wheel and Ctrl+arrows; `v` is the
// cursor's view point.
struct CursorViewRow {
  unsigned char code;
  void (*change)(const Point3& v, unsigned char code);
};

constexpr std::array kCursorViewChanges = std::to_array<CursorViewRow>({
    {kExtPageUp, [](const Point3&, unsigned char) { ScaleViewAboutCentre(true, kCursorZoom); }},
    {kExtPageDown, [](const Point3&, unsigned char) { ScaleViewAboutCentre(false, kCursorZoom); }},
    {kExtWheelForward,
     [](const Point3& v, unsigned char) { ZoomAbout(v.x, v.y, v.z, kCursorZoom); }},
    {kExtWheelBack,
     [](const Point3& v, unsigned char) { ZoomAbout(v.x, v.y, v.z, 1.0f / kCursorZoom); }},
    {kExtCtrlLeft, [](const Point3&, unsigned char code) { ShiftViewByArrow(code); }},
    {kExtCtrlRight, [](const Point3&, unsigned char code) { ShiftViewByArrow(code); }},
    {kExtCtrlUp, [](const Point3&, unsigned char code) { ShiftViewByArrow(code); }},
    {kExtCtrlDown, [](const Point3&, unsigned char code) { ShiftViewByArrow(code); }},
});

// An extended key that does not move the cursor changes the view as its row
// says; the picture is drawn again after any of them.
void ChangeViewByKey(CursorRun& run, unsigned char code) {
  Hide(run);
  const Point3 v = CursorViewPoint(run);
  const auto row = std::ranges::find(kCursorViewChanges, code, &CursorViewRow::code);
  if (row != kCursorViewChanges.end()) row->change(v, code);
  RestoreView(1, 0);
  Redraw();
  SaveView(1, 0);
  SaveView(2, TheViewState().currentWindow);
  Show(run);
}

void TurnCrosshair(CursorRun& run, double degrees) {
  Hide(run);
  SetCursorAngle(TheCursorState().CursorAngle + degrees * kDegree);
  Show(run);
}

void ScaleSteps(float factor) {
  CursorState& c = TheCursorState();
  c.CursorStep *= factor;
  c.stepX *= factor;
  c.stepY *= factor;
  c.stepZ *= factor;
}

void StepKey() {
  const float previous = TheCursorState().CursorStep;
  float step = previous;
  unsigned char menuKey = 0;
  StepMenu(base::ToCp866("Шаг курсора;Cursor step;Skok kursora"), step, menuKey);
  if (menuKey == '0') step = previous;
  SetCursorStep(step);
}

void Markers(const CursorRun& run) {
  const ViewState& v = TheViewState();
  const Vec3 centre = ViewToWorld(v.centreX, v.centreY, v.centreZ);
  const Point3 cursor = CursorWorld(run);
  platform::SetColor(kMarkerColour);
  DrawMarker(static_cast<float>(centre.x), static_cast<float>(centre.y),
             static_cast<float>(centre.z));
  DrawMarker(cursor.x, cursor.y, cursor.z);
}

// "(" zooms out and ")" in about the cursor, with markers before and after.
void ZoomKey(CursorRun& run, unsigned char key) {
  Hide(run);
  Markers(run);
  const Point3 v = CursorViewPoint(run);
  ZoomAbout(v.x, v.y, v.z, key == ')' ? kCursorZoom : 1.0f / kCursorZoom);
  Markers(run);
  platform::SetColor(15);
}

void FlipMouseSteering() {
  int& steering = TheCursorState().mouseSteering;
  steering = 1 - steering;
}

// A view command; the kept point carries the cursor through it, so that a
// command that runs a cursor of its own (Z) or moves the plane (Ctrl-E)
// leaves the cursor where that put it.
void ViewCommand(CursorRun& run, unsigned char key) {
  Hide(run);
  KeepPoint(run);
  ViewKey(key);
  TakeKeptPoint(run);
  Show(run);
}

enum class KeyResult { kContinue, kEnd };

// The character keys of the cursor itself (ui::IsCommandKey: a letter in
// either case and layout); the view commands that work in
// the cursor come after them, and any other key ends the input.
struct CursorKeyRow {
  std::string_view keys;
  void (*action)(CursorRun& run, unsigned char key);
  bool endsInput;
};

constexpr std::array kCursorKeys = std::to_array<CursorKeyRow>({
    {",", [](CursorRun& run, unsigned char) { TurnCrosshair(run, 15.0); }, false},
    {".", [](CursorRun& run, unsigned char) { TurnCrosshair(run, -15.0); }, false},
    {"<", [](CursorRun& run, unsigned char) { TurnCrosshair(run, 1.0); }, false},
    {">", [](CursorRun& run, unsigned char) { TurnCrosshair(run, -1.0); }, false},
    {"+=", [](CursorRun&, unsigned char) { ScaleSteps(4.0f); }, false},
    {"-_", [](CursorRun&, unsigned char) { ScaleSteps(0.25f); }, false},
    {"/", [](CursorRun&, unsigned char) { FlipMouseSteering(); }, false},
    {"()", ZoomKey, true},
    {"X", [](CursorRun&, unsigned char) { StepKey(); }, false},
});

KeyResult HandleCharacter(CursorRun& run, unsigned char key) {
  for (const CursorKeyRow& row : kCursorKeys) {
    if (ui::IsCommandKey(row.keys, key)) {
      row.action(run, key);
      return row.endsInput ? KeyResult::kEnd : KeyResult::kContinue;
    }
  }
  if (IsCursorViewCommand(key)) {
    ViewCommand(run, key);
    return KeyResult::kContinue;
  }
  return KeyResult::kEnd;
}

}  // namespace

CursorState& TheCursorState() {
  static CursorState state;
  return state;
}

void ResetCursorState() {
  TheCursorState() = CursorState{};
  CursorShape = KernelCursorShape;
}

void SetCursorStep(float value) {
  if (!(value > 0.0f)) return;
  CursorState& c = TheCursorState();
  c.CursorStep = value;
  c.stepX = value;
  c.stepY = value;
  c.stepZ = value;
}

void SetCursorPlanSteps(float horizontal, float vertical) {
  CursorState& c = TheCursorState();
  if (horizontal > 0.0f) {
    c.CursorStep = horizontal;
    c.stepX = horizontal;
    c.stepY = horizontal;
  }
  if (vertical > 0.0f) c.stepZ = vertical;
}

void SetCursorAngle(double radians) {
  CursorState& c = TheCursorState();
  c.CursorAngle = radians;
  c.angleSin = std::sin(radians);
  c.angleCos = std::cos(radians);
}

void CursorInput(float& x, float& y, float& z, unsigned char& key) {
  CursorState& state = TheCursorState();
  // A cursor run from inside another (the zoom window at the cursor) hands
  // the flag back as it found it.
  const bool wasActive = state.active;
  state.active = true;
  if (state.stepX == 0.0f) SetCursorStep(kDefaultCursorStep);

  CursorRun run;
  TakeKeptPoint(run);
  if (!PixelInWindow(LocalToPixel(run.lx, run.ly, run.lz))) {
    const Viewport& w = TheViewState().viewport;
    const Point3 centre = PixelToPlane(w.width / 2, w.height / 2, run.lz);
    run.lx = centre.x;
    run.ly = centre.y;
  }
  run.client = platform::ClientOrigin();
  const platform::MouseState start = platform::MouseScreenPos();
  run.pointerX = start.x;
  run.pointerY = start.y;
  run.button = start.button;
  platform::HideMouse();

  SaveView(1, 0);
  Show(run);
  for (;;) {
    PointerToCursor(run);
    CursorStatus(run.lx, run.ly, run.lz);
    if (SteerByMouse(run, key)) break;
    key = platform::ReadKey();
    if (key == 0) {
      const unsigned char code = platform::ReadKey();
      if (!MoveByKey(run, code)) ChangeViewByKey(run, code);
      continue;
    }
    if (HandleCharacter(run, key) == KeyResult::kEnd) break;
  }

  Hide(run);
  const Point3 world = CursorWorld(run);
  TheViewState().workingPlane.cursorPoint = world;
  x = world.x;
  y = world.y;
  z = world.z;
  platform::SetWriteMode(0);
  platform::SetLineStyle(0, 0, 1);
  platform::ShowMouse();
  state.active = wasActive;
  RestoreView(1, 0);
}

}  // namespace graphics
