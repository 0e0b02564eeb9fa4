// The one view state of the kernel, its initialisation and the view slots.
#include "graphics/view_state.h"

namespace graphics {

namespace {

// The one view state, created on first use; TheViewState hands out this same object.
ViewState& Storage() {
  static ViewState state;
  return state;
}

// Narrow turns the double rows into the float rows the slots store, and Widen turns them back, so
// a restored orientation carries only float precision.
Matrix3f Narrow(const Matrix3& m) {
  Matrix3f f{};
  for (int r = 0; r < 3; ++r) f[r] = ToPoint3(m[r]);
  return f;
}

Matrix3 Widen(const Matrix3f& f) {
  Matrix3 m{};
  for (int r = 0; r < 3; ++r) m[r] = ToVec3(f[r]);
  return m;
}

// Without scales only the orientation changes. scaleZ is not stored but derived: a restored scaleX
// of 8 gives scaleZ 1.
void Restore(ViewState& v, const SavedView& slot, bool withScales) {
  if (withScales) {
    v.scaleX = slot.scaleX;
    v.scaleY = slot.scaleY;
    v.centreX = slot.centreX;
    v.centreY = slot.centreY;
    v.scaleZ = v.scaleX / 8.0f;
  }
  v.ViewMatrix = Widen(slot.orientation);
  ApplyViewMatrix();
}

}  // namespace

ViewState& TheViewState() { return Storage(); }

// With the default 640 × 480 viewport the origin is 318, 238 and the shift step 160 × 120.
// Standard view 4 must be applied before SaveView(2, 7), which stores ViewMatrix; the identity is
// then put back and stored in slot 0.
void ResetViewState() {
  ViewState& v = Storage();
  v = ViewState{};
  v.originX = v.viewport.width / 2 - 2;
  v.originY = v.viewport.height / 2 - 2;
  v.shiftStep = {v.viewport.width / 4, v.viewport.height / 4};
  // Window 7 (bottom right of four) starts as the axonometric view 4.
  LoadStandardView(4);
  ApplyViewMatrix();
  SaveView(2, 7);
  v.ViewMatrix = IdentityMatrix();
  ApplyViewMatrix();
  SaveView(1, 0);
  v.initialised = true;
}

void InitViewKernel() {
  if (!Storage().initialised) ResetViewState();
}

// Projections read only this copy, so a change to ViewMatrix shows no effect until this runs.
void ApplyViewMatrix() {
  ViewState& v = Storage();
  v.projection = v.ViewMatrix;
}

void SaveView(int set, int k) {
  ViewState& v = Storage();
  if (set == 1 && k >= 0 && k < kSavedViewSlots) {
    SavedView& slot = v.savedViews[static_cast<std::size_t>(k)];
    // Slot 0 keeps only the orientation; its scales and centre stay at their last values.
    if (k >= 1) {
      slot.scaleX = v.scaleX;
      slot.scaleY = v.scaleY;
      slot.centreX = v.centreX;
      slot.centreY = v.centreY;
    }
    slot.orientation = Narrow(v.ViewMatrix);
  } else if (set == 2 && k >= 1 && k <= kWindowSlots) {
    v.windowViews[k] = {v.scaleX, v.scaleY, v.centreX, v.centreY, Narrow(v.ViewMatrix)};
  }
}

void RestoreView(int set, int k) {
  ViewState& v = Storage();
  if (set == 0 && k >= 1 && k <= kStandardViews) {
    LoadStandardView(k);
    ApplyViewMatrix();
  } else if (set == 1 && k >= 0 && k < kSavedViewSlots) {
    Restore(v, v.savedViews[static_cast<std::size_t>(k)], k >= 1);
  } else if (set == 2 && k >= 1 && k <= kWindowSlots) {
    Restore(v, v.windowViews[k], true);
  }
}

}  // namespace graphics
