// The nine standard orientations: plan, two elevations and six axonometries.
#include "graphics/view_state.h"

namespace graphics {

namespace {

// Rows: screen X, screen Y, depth. View 1 is the plan, 3 an elevation with
// world Z up, 7 to 9 axonometries with world Z up the screen.
constexpr std::array<Matrix3f, kStandardViews> kStandardViewTable = {{
    {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}},
    {Point3{0, 0, 1}, Point3{0, 1, 0}, Point3{-1, 0, 0}},
    {Point3{1, 0, 0}, Point3{0, 0, 1}, Point3{0, -1, 0}},
    {Point3{0.707107f, 0, 0.707107f}, Point3{0.5f, 0.707107f, -0.5f},
     Point3{-0.5f, 0.707107f, 0.5f}},
    {Point3{0.866025f, 0, 0.5f}, Point3{0.25f, 0.866025f, -0.433013f},
     Point3{-0.433013f, 0.5f, 0.75f}},
    {Point3{0.866025f, 0, -0.5f}, Point3{-0.25f, 0.866025f, -0.433013f},
     Point3{0.433013f, 0.5f, 0.75f}},
    {Point3{0.7071067f, 0.7071067f, 0}, Point3{-0.5f, 0.5f, 0.7071067f},
     Point3{0.5f, -0.5f, 0.7071067f}},
    {Point3{0.866025f, 0.5f, 0}, Point3{-0.25f, 0.433013f, 0.866025f},
     Point3{0.433013f, -0.75f, 0.5f}},
    {Point3{0.866025f, -0.5f, 0}, Point3{0.25f, 0.433013f, 0.866025f},
     Point3{-0.433013f, -0.75f, 0.5f}},
}};

}  // namespace

const Matrix3f& StandardView(int k) {
  if (k < 1 || k > kStandardViews) base::InvariantFailed("standard view", k, kStandardViews);
  return kStandardViewTable[static_cast<std::size_t>(k - 1)];
}

void LoadStandardView(int k) {
  if (k < 1 || k > kStandardViews) return;
  const Matrix3f& s = StandardView(k);
  for (int r = 0; r < 3; ++r) TheViewState().ViewMatrix[r] = ToVec3(s[r]);
}

}  // namespace graphics
