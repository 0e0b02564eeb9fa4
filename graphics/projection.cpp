// World, view and pixel coordinates: the parallel projection and its inverses.
#include "graphics/view_state.h"

namespace graphics {

namespace {

// Row · P in extended precision from the double row and the single inputs.
long double RowDot(const Vec3& r, float x, float y, float z) {
  return static_cast<long double>(r.x) * x + static_cast<long double>(r.y) * y +
         static_cast<long double>(r.z) * z;
}

}  // namespace

Point3 WorldToView(float x, float y, float z) {
  const Matrix3& m = TheViewState().projection;
  return {static_cast<float>(RowDot(m[0], x, y, z)), static_cast<float>(RowDot(m[1], x, y, z)),
          static_cast<float>(RowDot(m[2], x, y, z))};
}

Pixel3 WorldToPixel(float x, float y, float z) {
  const ViewState& v = TheViewState();
  const Matrix3& m = v.projection;
  Pixel3 p;
  p.x = RoundHalfEven((RowDot(m[0], x, y, z) - v.centreX) / v.scaleX) + v.originX;
  p.y = v.originY - RoundHalfEven((RowDot(m[1], x, y, z) - v.centreY) / v.scaleY);
  p.z = RoundHalfEven((RowDot(m[2], x, y, z) - v.centreZ) / v.scaleZ) + v.originZ;
  return p;
}

Pixel ViewToPixel(float vx, float vy) {
  const ViewState& v = TheViewState();
  Pixel p;
  p.x = RoundHalfEven((static_cast<long double>(vx) - v.centreX) / v.scaleX) + v.originX;
  p.y = v.originY - RoundHalfEven((static_cast<long double>(vy) - v.centreY) / v.scaleY);
  return p;
}

void PixelToView(int px, int py, float& vx, float& vy) {
  const ViewState& v = TheViewState();
  vx = static_cast<float>(static_cast<double>(px - v.originX) * v.scaleX + v.centreX);
  vy = static_cast<float>(v.centreY - static_cast<double>(py - v.originY) * v.scaleY);
}

Vec3 ViewToWorld(double a, double b, double c) {
  const Matrix3& m = TheViewState().ViewMatrix;
  return a * m[0] + b * m[1] + c * m[2];
}

}  // namespace graphics
