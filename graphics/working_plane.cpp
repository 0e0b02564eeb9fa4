// Working-plane coordinates; see working_plane.h.
#include "graphics/working_plane.h"

#include <cmath>

namespace graphics {

namespace {

// Every function here reads or writes the one working plane held in the shared view state.
WorkingPlane& Plane() { return TheViewState().workingPlane; }

}  // namespace

// The float arguments are widened to double before they scale the axes, so the sum is formed in
// double.
Point3 LocalToWorld(float lx, float ly, float lz) {
  const WorkingPlane& w = Plane();
  return ToPoint3(ToVec3(w.origin) + double{lx} * w.e1 + double{ly} * w.e2 + double{lz} * w.e3);
}

// This inverts LocalToWorld exactly when e1, e2 and e3 are orthonormal.
Point3 WorldToLocal(const Point3& p) {
  const WorkingPlane& w = Plane();
  const Vec3 d = ToVec3(p) - ToVec3(w.origin);
  return ToPoint3({Dot(d, w.e1), Dot(d, w.e2), Dot(d, w.e3)});
}

// With O = (0, 0, 5), e3 = (0, 0, 1) and P = (1, 2, 9), the result is (1, 2, 5).
Point3 ProjectToPlane(const Point3& p) {
  const WorkingPlane& w = Plane();
  const Vec3 pv = ToVec3(p);
  return ToPoint3(pv - Dot(pv - ToVec3(w.origin), w.e3) * w.e3);
}

Pixel3 LocalToPixel(float lx, float ly, float lz) {
  const Point3 p = LocalToWorld(lx, ly, lz);
  return WorldToPixel(p.x, p.y, p.z);
}

// The pixel's ray starts at view depth 0 and runs along the view matrix's third row, t. λ solves
// e3·(w0 + λt) = depth + h, and the 0.01 bound keeps the division away from a near-zero
// denominator.
Point3 PixelToPlane(int px, int py, float h) {
  const WorkingPlane& w = Plane();
  float vx = 0.0f;
  float vy = 0.0f;
  PixelToView(px, py, vx, vy);
  const Vec3 w0 = ViewToWorld(vx, vy, 0.0);
  const Vec3 t = TheViewState().ViewMatrix[2];
  const double den = Dot(w.e3, t);
  if (std::fabs(den) > 0.01) {
    const double lambda = (double{w.depth} + h - Dot(w.e3, w0)) / den;
    return WorldToLocal(ToPoint3(w0 + lambda * t));
  }
  // Edge-on: every depth lies on the pixel; take the depth of the origin.
  const double s = Dot(ToVec3(w.origin) - w0, t);
  return WorldToLocal(ToPoint3(ViewToWorld(vx, vy, s)));
}

void SetPlaneDepth(float d) {
  WorkingPlane& w = Plane();
  w.depth = d;
  // The origin is placed d along e3 from the world origin, and the cursor point is then projected
  // so it stays on the moved plane.
  w.origin = ToPoint3(double{d} * w.e3);
  w.cursorPoint = ProjectToPlane(w.cursorPoint);
}

void AlignPlaneWithScreen() {
  WorkingPlane& w = Plane();
  const Matrix3& m = TheViewState().ViewMatrix;
  w.e1 = m[0];
  w.e2 = m[1];
  w.e3 = m[2];
  w.origin = {};
  w.depth = 0.0f;
  w.cursorPoint = ProjectToPlane(w.cursorPoint);
}

void ResetWorkingPlane() {
  const Point3 cursor = Plane().cursorPoint;
  // Every field returns to its default except the cursor point, which is saved beforehand and put
  // back.
  Plane() = WorkingPlane{};
  Plane().cursorPoint = cursor;
}

}  // namespace graphics
