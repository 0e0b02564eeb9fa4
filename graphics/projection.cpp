// World, view and pixel coordinates: the parallel projection and its inverses.
#include "graphics/view_state.h"

#include <cstring>
#include <cstdint>

namespace graphics {

namespace {

// Row · P in extended precision from the double row and the single inputs.
long double RowDot(const Vec3& r, float x, float y, float z) {
  return static_cast<long double>(r.x) * x + static_cast<long double>(r.y) * y +
         static_cast<long double>(r.z) * z;
}

// x and y are returned together in one 64-bit register; built field by
// field, the compiler stores them to the stack as two 4-byte values and reads
// them back as one 8-byte value, which stalls the processor on every call.
Pixel3 PackedPixel3(int x, int y, std::int32_t z) {
  const std::uint64_t xy =
      static_cast<std::uint32_t>(x) | std::uint64_t{static_cast<std::uint32_t>(y)} << 32;
  Pixel3 p;
  std::memcpy(static_cast<void*>(&p), &xy, sizeof xy);
  p.z = z;
  return p;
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
  const int px = RoundHalfEven((RowDot(m[0], x, y, z) - v.centreX) / v.scaleX) + v.originX;
  const int py = v.originY - RoundHalfEven((RowDot(m[1], x, y, z) - v.centreY) / v.scaleY);
  const int pz = RoundHalfEven((RowDot(m[2], x, y, z) - v.centreZ) / v.scaleZ) + v.originZ;
  return PackedPixel3(px, py, pz);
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
