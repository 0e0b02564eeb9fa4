// World, view and pixel coordinates: the parallel projection and its inverses.
#include <emmintrin.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "graphics/view_state.h"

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

namespace {

// 1/scale for one axis, worked out again only when the scale changes.
struct Inverse {
  double scale = 1.0;
  double inverse = 1.0;

  double Of(double s) {
    if (s != scale) {
      scale = s;
      inverse = 1.0 / s;
    }
    return inverse;
  }
};

// Rounds to the nearest integer, halves to even, for |v| < 2⁵¹.
constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 · 2⁵²

// round((row · p − centre) / scale) worked out in doubles with 1/scale, when
// that is provably the extended-precision value. Against the exact value R,
// the double result is off by less than 2⁻⁵⁰ · S and the extended one by
// less than 2⁻⁶⁰ · S, where S = (Σ|rowᵢ·pᵢ| + |centre|) / |scale|; both round
// to R's integer unless R lies within that of a half. So the double result
// stands when it lies more than 2⁻⁴⁷ · S (a fourfold margin) from every half
// and within the pixel range; otherwise false, and the extended rule decides.
bool QuickAxis(const Vec3& row, double centre, double inverse, float x, float y, float z,
               int& pixel) {
  const double tx = row.x * x, ty = row.y * y, tz = row.z * z;
  const double v = (tx + ty + tz - centre) * inverse;
  if (!(std::fabs(v) < 1.0e9)) return false;  // beyond the pixel range, infinite or NaN
  const double margin = (std::fabs(tx) + std::fabs(ty) + std::fabs(tz) + std::fabs(centre)) *
                        std::fabs(inverse) * 0x1p-47;
  const double nearest = (v + kRoundingShift) - kRoundingShift;
  if (0.5 - std::fabs(v - nearest) <= margin) return false;
  pixel = static_cast<int>(nearest);
  return true;
}

// A cache: each value is the one 1/scale gives, so no caller can tell it is
// there; not state.
std::array<Inverse, 3> inverses;

// The extended-precision rule itself; kept out of line so that the usual
// path does not carry its set-up.
[[gnu::noinline]] Pixel3 ExactWorldToPixel(float x, float y, float z) {
  const ViewState& v = TheViewState();
  const Matrix3& m = v.projection;
  const int px = RoundHalfEven((RowDot(m[0], x, y, z) - v.centreX) / v.scaleX) + v.originX;
  const int py = v.originY - RoundHalfEven((RowDot(m[1], x, y, z) - v.centreY) / v.scaleY);
  const int pz = RoundHalfEven((RowDot(m[2], x, y, z) - v.centreZ) / v.scaleZ) + v.originZ;
  return PackedPixel3(px, py, pz);
}

// QuickAxis for the first two axes at once, one in each half of a pair of
// doubles: the same operations in the same order, so each half's value and
// verdict are QuickAxis's.
bool QuickAxesXY(const Matrix3& m, double centreX, double centreY, double inverseX, double inverseY,
                 float x, float y, float z, int& pixelX, int& pixelY) {
  const __m128d sign = _mm_set1_pd(-0.0);
  const auto magnitude = [&](__m128d v) { return _mm_andnot_pd(sign, v); };
  const __m128d tx = _mm_mul_pd(_mm_set_pd(m[1].x, m[0].x), _mm_set1_pd(x));
  const __m128d ty = _mm_mul_pd(_mm_set_pd(m[1].y, m[0].y), _mm_set1_pd(y));
  const __m128d tz = _mm_mul_pd(_mm_set_pd(m[1].z, m[0].z), _mm_set1_pd(z));
  const __m128d centre = _mm_set_pd(centreY, centreX);
  const __m128d inverse = _mm_set_pd(inverseY, inverseX);
  const __m128d v = _mm_mul_pd(_mm_sub_pd(_mm_add_pd(_mm_add_pd(tx, ty), tz), centre), inverse);
  const __m128d margin = _mm_mul_pd(
      _mm_mul_pd(_mm_add_pd(_mm_add_pd(_mm_add_pd(magnitude(tx), magnitude(ty)), magnitude(tz)),
                            magnitude(centre)),
                 magnitude(inverse)),
      _mm_set1_pd(0x1p-47));
  const __m128d shift = _mm_set1_pd(kRoundingShift);
  const __m128d nearest = _mm_sub_pd(_mm_add_pd(v, shift), shift);
  // Within the pixel range (false for infinities and NaN) and clear of halves.
  const __m128d inRange = _mm_cmplt_pd(magnitude(v), _mm_set1_pd(1.0e9));
  const __m128d clear =
      _mm_cmpgt_pd(_mm_sub_pd(_mm_set1_pd(0.5), magnitude(_mm_sub_pd(v, nearest))), margin);
  if (_mm_movemask_pd(_mm_and_pd(inRange, clear)) != 3) return false;
  pixelX = _mm_cvttsd_si32(nearest);
  pixelY = _mm_cvttsd_si32(_mm_unpackhi_pd(nearest, nearest));
  return true;
}

}  // namespace

Pixel3 WorldToPixel(float x, float y, float z) {
  const ViewState& v = TheViewState();
  const Matrix3& m = v.projection;
  // Nearly always settled in doubles; the extended-precision rule that they
  // stand for decides the rest.
  int qx = 0, qy = 0, qz = 0;
  if (QuickAxesXY(m, v.centreX, v.centreY, inverses[0].Of(v.scaleX), inverses[1].Of(v.scaleY), x, y,
                  z, qx, qy) &&
      QuickAxis(m[2], v.centreZ, inverses[2].Of(v.scaleZ), x, y, z, qz)) {
    return PackedPixel3(qx + v.originX, v.originY - qy, qz + v.originZ);
  }
  return ExactWorldToPixel(x, y, z);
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
