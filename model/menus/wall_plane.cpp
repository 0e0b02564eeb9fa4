// The working plane of a wall or an axis; see wall_plane.h.
#include "model/menus/wall_plane.h"

#include <array>

#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "graphics/working_plane.h"
#include "model/output_settings.h"
#include "model/project.h"

namespace model {

namespace {

// What entering a plane changes, as it was before.
struct SavedPlaneState {
  // The view's orientation, scales and centre as found, so LeaveWallPlane can put the picture back
  // exactly as it was.
  graphics::Matrix3 viewMatrix{};
  float scaleX = 1.0f, scaleY = 1.0f, scaleZ = 1.0f;
  float centreX = 0.0f, centreY = 0.0f, centreZ = 0.0f;
  // Both view tables are copied whole, so views stored while inside the plane are dropped on
  // leaving.
  std::array<graphics::SavedView, graphics::kSavedViewSlots> savedViews{};
  base::Table<graphics::SavedView, graphics::kWindowSlots> windowViews{};
  graphics::WorkingPlane workingPlane{};
  float cursorStep = 0.0f, stepX = 0.0f, stepY = 0.0f, stepZ = 0.0f;
  // The wall drawn alone before entering; EnterWallPlane overwrites it for walls only, so leaving
  // an axis plane changes nothing here.
  int shownWall = 0;
  // The frame that was current before entering; restoring it lets a nested plane hand the outer
  // plane's frame back to CurrentWallPlane.
  WallPlaneFrame frame{};
};

// A plane entered from inside another (the opening editor run while a
// wall is placed in) stacks; deeper nesting than this is a programming error.
constexpr int kMaxNesting = 4;

// saved[0 … depth−1] hold the states in entry order, and saved[depth−1] is what the next
// LeaveWallPlane restores; current is always the innermost plane's frame.
struct PlaneStack {
  std::array<SavedPlaneState, kMaxNesting> saved{};
  int depth = 0;
  WallPlaneFrame current{};
};

// A function-local static gives one stack for the program, built on first use; ForgetWallPlanes
// resets it by assigning a fresh value.
PlaneStack& Planes() {
  static PlaneStack stack;
  return stack;
}

// Copies the state as it is found, so EnterWallPlane must call it before it changes anything.
SavedPlaneState Save() {
  const graphics::ViewState& v = graphics::TheViewState();
  const graphics::CursorState& c = graphics::TheCursorState();
  SavedPlaneState s;
  s.viewMatrix = v.ViewMatrix;
  s.scaleX = v.scaleX;
  s.scaleY = v.scaleY;
  s.scaleZ = v.scaleZ;
  s.centreX = v.centreX;
  s.centreY = v.centreY;
  s.centreZ = v.centreZ;
  s.savedViews = v.savedViews;
  s.windowViews = v.windowViews;
  s.workingPlane = v.workingPlane;
  s.cursorStep = c.CursorStep;
  s.stepX = c.stepX;
  s.stepY = c.stepY;
  s.stepZ = c.stepZ;
  s.shownWall = TheProject().shownWall;
  s.frame = Planes().current;
  return s;
}

// Scales and centres are written after ApplyViewMatrix, so the saved values stand whatever
// applying the matrix does to them.
void Restore(const SavedPlaneState& s) {
  graphics::ViewState& v = graphics::TheViewState();
  graphics::CursorState& c = graphics::TheCursorState();
  v.ViewMatrix = s.viewMatrix;
  graphics::ApplyViewMatrix();
  v.scaleX = s.scaleX;
  v.scaleY = s.scaleY;
  v.scaleZ = s.scaleZ;
  v.centreX = s.centreX;
  v.centreY = s.centreY;
  v.centreZ = s.centreZ;
  v.savedViews = s.savedViews;
  v.windowViews = s.windowViews;
  v.workingPlane = s.workingPlane;
  c.CursorStep = s.cursorStep;
  c.stepX = s.stepX;
  c.stepY = s.stepY;
  c.stepZ = s.stepZ;
  TheProject().shownWall = s.shownWall;
  Planes().current = s.frame;
}

// Zero names nothing. Walls are bounded by both nWalls and capacity; axes run 1 … nYAxes+nXAxes.
// Example: with nYAxes 3 and nXAxes 4, plane −7 is accepted and −8 refused.
bool NamesPlane(const Project& project, int plane) {
  if (plane > 0) return plane <= project.nWalls && plane <= kMaxWalls;
  return plane < 0 && -plane <= project.nYAxes + project.nXAxes;
}

// e1 lies along the frame's plan direction, e2 is vertical and e3 is the frame's normal; depth is
// the origin's distance along e3. The cursor point is projected last, after the axes and depth are
// set.
void SetWorkingPlane(const WallPlaneFrame& f) {
  graphics::WorkingPlane& w = graphics::TheViewState().workingPlane;
  w.e1 = {f.dirX, f.dirY, 0.0};
  w.e2 = {0.0, 0.0, 1.0};
  w.e3 = {f.nx, f.ny, 0.0};
  w.origin = {f.ox, f.oy, f.oz};
  w.depth = static_cast<float>(graphics::Dot(graphics::ToVec3(w.origin), w.e3));
  w.cursorPoint = graphics::ProjectToPlane(w.cursorPoint);
}

// Screen X along the plane, screen Y up, the viewer on the side e1 × e2
// points to, so that the plane is seen with its direction to the right.
void FacePlane(const WallPlaneFrame& f) {
  graphics::ViewState& v = graphics::TheViewState();
  const graphics::Vec3 e1{f.dirX, f.dirY, 0.0};
  const graphics::Vec3 e2{0.0, 0.0, 1.0};
  v.ViewMatrix = {e1, e2, graphics::Cross(e1, e2)};
  graphics::ApplyViewMatrix();
  // Fitting follows ApplyViewMatrix, so the fit is made in the new orientation.
  graphics::FitView();
}

// The horizontal step goes to X and Z and the vertical step to Y; a value of zero or less keeps
// the current step. Example: CursorStep 10 and vertical 14 give stepX = stepZ = 10 and stepY = 14.
void SetPlaneSteps() {
  const graphics::CursorState& c = graphics::TheCursorState();
  const float horizontal = c.CursorStep;
  const float vertical = TheOutputSettings().verticalCursorStep;
  graphics::CursorState& s = graphics::TheCursorState();
  if (horizontal > 0.0f) {
    s.stepX = horizontal;
    s.stepZ = horizontal;
  }
  if (vertical > 0.0f) s.stepY = vertical;
}

}  // namespace

bool EnterWallPlane(int plane) {
  Project& project = TheProject();
  PlaneStack& stack = Planes();
  // Both checks come before any change, so a refusal leaves everything untouched; a fifth nested
  // plane is refused.
  if (!NamesPlane(project, plane) || stack.depth >= kMaxNesting) return false;
  // The state is pushed before depth grows, so saved[depth−1] is always the state of the latest
  // entry.
  stack.saved[static_cast<std::size_t>(stack.depth)] = Save();
  ++stack.depth;
  const WallPlaneFrame frame =
      plane > 0 ? WallPlaneFrameOf(project, plane) : AxisPlaneFrameOf(project, -plane);
  stack.current = frame;
  if (plane > 0) project.shownWall = plane;
  SetWorkingPlane(frame);
  SetPlaneSteps();
  FacePlane(frame);
  return true;
}

void LeaveWallPlane() {
  PlaneStack& stack = Planes();
  // Unbalanced calls are ignored rather than underflowing the stack.
  if (stack.depth <= 0) return;
  --stack.depth;
  Restore(stack.saved[static_cast<std::size_t>(stack.depth)]);
}

bool InWallPlane() { return Planes().depth > 0; }

const WallPlaneFrame& CurrentWallPlane() { return Planes().current; }

void MoveCursorOrigin(float x, float y, float z) {
  graphics::WorkingPlane& w = graphics::TheViewState().workingPlane;
  w.origin = {x, y, z};
  // Depth is recomputed from the new origin, keeping it consistent with e3; the frame in
  // stack.current is left as it was.
  w.depth = static_cast<float>(graphics::Dot(graphics::ToVec3(w.origin), w.e3));
}

// The view is not restored: the saved states are simply discarded.
void ForgetWallPlanes() { Planes() = PlaneStack{}; }

}  // namespace model
