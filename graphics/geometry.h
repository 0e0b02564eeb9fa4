// Small vector and matrix types of the graphics kernel and the rounding rule
// every pixel coordinate goes through.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace graphics {

// World or view point in single precision, as the display list stores it.
struct Point3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// Direction or point in double precision (view matrix rows, plane axes).
struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Rows are the screen X, screen Y (up) and depth (towards the viewer) axes.
using Matrix3 = std::array<Vec3, 3>;

// Orientation as the view slots keep it: nine singles, rows as in Matrix3.
using Matrix3f = std::array<Point3, 3>;

// Rectangle in view coordinates (extents of a picture, zoom window).
struct ViewRect {
  float x1 = 0.0f;
  float y1 = 0.0f;
  float x2 = 0.0f;
  float y2 = 0.0f;
};

// Pixel of the current viewport's inset rectangle, Y down.
struct Pixel {
  int x = 0;
  int y = 0;
};

// Pixel with depth; x, y relative to the current viewport's inset rectangle.
struct Pixel3 {
  int x = 0;
  int y = 0;
  std::int32_t z = 0;
};

inline Vec3 ToVec3(const Point3& p) { return {p.x, p.y, p.z}; }
inline Point3 ToPoint3(const Vec3& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }

inline Matrix3 IdentityMatrix() { return {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}; }
inline Matrix3f IdentityMatrixF() { return {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}}; }

// Nearest integer, halves to the even neighbour. Values beyond the reach of a
// pixel coordinate are held at +-1e9 so that later integer sums cannot overflow.
// rint rounds like nearbyint in the default rounding mode, which the program
// never changes; unlike nearbyint it need not save and restore the floating-
// point environment, which made every projected point fifty times dearer. The
// whole number it gives converts exactly through double, which spares the
// extended-precision conversion its switches of the rounding mode.
inline int RoundHalfEven(long double v) {
  constexpr long double kLimit = 1.0e9L;
  if (!(v == v)) return 0;  // NaN: nothing sensible to draw
  if (v > kLimit) return static_cast<int>(kLimit);
  if (v < -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(static_cast<double>(std::rint(v)));
}

}  // namespace graphics
