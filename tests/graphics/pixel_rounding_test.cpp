// Rounding of projected coordinates to pixels: halves go to the even
// neighbour in extended precision, huge values are held at ±1e9, and NaN
// gives 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "graphics/geometry.h"
#include "graphics/view_state.h"

namespace {

TEST(PixelRoundingTest, HalvesGoToTheEvenNeighbourAndHugeValuesAreHeld) {
  struct Case {
    long double value;
    int pixel;
  };
  const Case cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {2.4999999L, 2},
      {2.5000001L, 3},
      {-7.75L, -8},
      {123456789.5L, 123456790},
      {123456788.5L, 123456788},
      // A value just above a half that only extended precision holds.
      {0.5L + 1e-18L, 1},
      {1.0e9L, 1000000000},
      {1.0e12L, 1000000000},
      {-1.0e12L, -1000000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(graphics::RoundHalfEven(c.value), c.pixel) << static_cast<double>(c.value);
  }
  EXPECT_EQ(graphics::RoundHalfEven(std::numeric_limits<long double>::quiet_NaN()), 0);
  EXPECT_EQ(graphics::RoundHalfEven(std::numeric_limits<long double>::infinity()), 1000000000);
}

}  // namespace

namespace {

// The projection rule written out in extended precision.
int ExtendedPixel(const graphics::Vec3& r, float x, float y, float z, float centre, float scale) {
  const long double dot = static_cast<long double>(r.x) * x + static_cast<long double>(r.y) * y +
                          static_cast<long double>(r.z) * z;
  return graphics::RoundHalfEven((dot - centre) / scale);
}

TEST(PixelRoundingTest, ProjectedPixelsEqualTheExtendedPrecisionRuleAlsoNextToHalves) {
  graphics::ViewState& v = graphics::TheViewState();
  const graphics::ViewState saved = v;
  std::uint32_t seed = 99;
  const auto unit = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
  };
  int nearHalves = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    // A turned view, scales from fine to coarse, points near and far.
    const double a = unit() * 6.283, b = unit() * 6.283;
    v.projection = {
        graphics::Vec3{std::cos(a), std::sin(a) * std::cos(b), std::sin(a) * std::sin(b)},
        graphics::Vec3{-std::sin(a), std::cos(a) * std::cos(b), std::cos(a) * std::sin(b)},
        graphics::Vec3{0.0, -std::sin(b), std::cos(b)}};
    const float reach = trial % 3 == 0 ? 1.0e6f : 3000.0f;
    const float x = static_cast<float>((unit() - 0.5) * reach);
    const float y = static_cast<float>((unit() - 0.5) * reach);
    const float z = static_cast<float>((unit() - 0.5) * reach);
    v.scaleX = static_cast<float>(0.01 + unit() * 20.0);
    v.scaleY = trial % 5 == 0 ? 1.0f : v.scaleX;
    v.scaleZ = 0.001f;
    v.originX = 400;
    v.originY = 300;
    v.originZ = 0;
    v.centreX = static_cast<float>((unit() - 0.5) * 500.0);
    v.centreY = static_cast<float>((unit() - 0.5) * 500.0);
    v.centreZ = 0.0f;
    if (trial % 2 == 0 && v.scaleY == 1.0f) {
      // Put the y coordinate on a half, or a float step beside it.
      const long double dot = static_cast<long double>(v.projection[1].x) * x +
                              static_cast<long double>(v.projection[1].y) * y +
                              static_cast<long double>(v.projection[1].z) * z;
      v.centreY = static_cast<float>(dot - (std::floor(dot) + 0.5L));
      if (trial % 4 == 0) v.centreY = std::nextafter(v.centreY, 1.0e9f);
      ++nearHalves;
    }
    const graphics::Pixel3 p = graphics::WorldToPixel(x, y, z);
    ASSERT_EQ(p.x, ExtendedPixel(v.projection[0], x, y, z, v.centreX, v.scaleX) + v.originX)
        << trial;
    ASSERT_EQ(p.y, v.originY - ExtendedPixel(v.projection[1], x, y, z, v.centreY, v.scaleY))
        << trial;
    ASSERT_EQ(p.z, ExtendedPixel(v.projection[2], x, y, z, v.centreZ, v.scaleZ) + v.originZ)
        << trial;
  }
  EXPECT_GT(nearHalves, 1000);
  // A product that extended precision holds exactly and double does not:
  // (1 + 2⁻⁴⁰)·8388609 − (0.5 + 2⁻¹⁷) is 8388608.5 + 2⁻⁴⁰, one above the
  // half; in double it is the half itself, which would go to the even 8388608.
  v.projection = {graphics::Vec3{1.0 + 0x1p-40, 0.0, 0.0}, graphics::Vec3{0.0, 1.0, 0.0},
                  graphics::Vec3{0.0, 0.0, 1.0}};
  v.scaleX = 1.0f;
  v.centreX = 0.5f + 0x1p-17f;
  v.originX = 0;
  EXPECT_EQ(graphics::WorldToPixel(8388609.0f, 0.0f, 0.0f).x, 8388609);
  // 95329.5 / 49 is the half 1945.5, which goes to the even 1946; multiplied
  // by the reciprocal of 49 in double it comes out just below the half.
  v.projection = {graphics::Vec3{1.0, 0.0, 0.0}, graphics::Vec3{0.0, 1.0, 0.0},
                  graphics::Vec3{0.0, 0.0, 1.0}};
  v.scaleX = 49.0f;
  v.centreX = 0.0f;
  EXPECT_EQ(graphics::WorldToPixel(95329.5f, 0.0f, 0.0f).x, 1946);
  v = saved;
}

}  // namespace
