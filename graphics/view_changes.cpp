// Operations that change the view: rotation, zoom to a rectangle, zoom about a
// point and fit to the picture's extents.
#include <algorithm>

#include "graphics/view_hooks.h"
#include "graphics/view_state.h"

namespace graphics {

namespace {

// Screen-axis turn: ViewMatrix := R · ViewMatrix, R the identity with the
// 2 × 2 block of the two axes other than k replaced by the turn.
void RotateAboutScreenAxis(Matrix3& m, int k, double s, double c) {
  int a = 0;
  int b = 0;  // R[a][a] = R[b][b] = c, R[a][b] = -s, R[b][a] = s
  switch (k) {
    case 1:
      a = 1;
      b = 2;
      break;
    case 2:
      a = 0;
      b = 2;
      break;
    case 3:
      a = 0;
      b = 1;
      break;
    default:
      return;
  }
  const Vec3 ra = m[a];
  const Vec3 rb = m[b];
  m[a] = c * ra - s * rb;
  m[b] = s * ra + c * rb;
}

// Right-hand turn of every row about the line through the world origin with
// unit direction u. The rows are taken in single precision, as the slots hold them.
void RotateAboutWorldLine(Matrix3& m, const Vec3& u, double s, double c) {
  for (Vec3& row : m) {
    const Vec3 r = ToVec3(ToPoint3(row));
    const Vec3 q = Dot(r, u) * u;
    const Vec3 p = r - q;
    row = q + c * p + s * Cross(u, p);
  }
}

}  // namespace

void RotateView(int k, double s, double c) {
  ViewState& v = TheViewState();
  if (k < 1 || k > 3) return;
  if (v.RotationAxis >= 1 && v.RotationAxis <= 3) {
    Vec3 u{};
    if (k == 1) {
      // The tilt keys turn about the screen's horizontal, whatever the axis.
      const Vec3 r1 = v.ViewMatrix[0];
      const double len = Length(r1);
      if (len == 0.0) return;
      u = (-1.0 / len) * r1;
    } else if (v.RotationAxis == 1) {
      u = {1, 0, 0};
    } else if (v.RotationAxis == 2) {
      u = {0, 1, 0};
    } else {
      u = {0, 0, 1};
    }
    RotateAboutWorldLine(v.ViewMatrix, u, s, c);
  } else {
    RotateAboutScreenAxis(v.ViewMatrix, k, s, c);
  }
  ApplyViewMatrix();
}

void ZoomRect(float x1, float y1, float x2, float y2) {
  ViewState& v = TheViewState();
  // A window narrower than the 7 spare pixels still gets a usable scale.
  const float w = static_cast<float>(std::max(v.viewport.width - 7, 1));
  const float h = static_cast<float>(std::max(v.viewport.height - 7, 1));
  v.scaleX = (x2 - x1) / w;
  v.scaleY = (y2 - y1) / h;
  if (v.pixelAspect * v.scaleY < v.scaleX) v.scaleY = v.scaleX / v.pixelAspect;
  if (v.scaleY == 0.0f) v.scaleY = 1.0f;
  v.scaleX = v.scaleY * v.pixelAspect;
  v.centreX = (x1 + x2) / 2.0f;
  v.centreY = (y1 + y2) / 2.0f;
  v.scaleZ = v.scaleX;
}

bool ZoomAbout(float vx, float vy, float vz, float f) {
  ViewState& v = TheViewState();
  if (!(f > 0.0f)) return false;
  if (f > 1.0f && v.scaleX <= kMinimumScale) return false;
  v.centreX = vx + (v.centreX - vx) / f;
  v.centreY = vy + (v.centreY - vy) / f;
  v.centreZ = vz + (v.centreZ - vz) / f;
  v.scaleX /= f;
  v.scaleY /= f;
  v.scaleZ /= f;
  return true;
}

void FitViewToExtents() {
  const ViewRect r = WID_GRAN();
  ZoomRect(r.x1, r.y1, r.x2, r.y2);
  SaveView(1, 0);
  SaveView(2, TheViewState().currentWindow);
}

void FitView() {
  FitViewToExtents();
  RedrawPicture();
}

}  // namespace graphics
