// Rounding of projected coordinates to pixels: halves go to the even
// neighbour in extended precision, huge values are held at ±1e9, and NaN
// gives 0.
#include <gtest/gtest.h>

#include <limits>

#include "graphics/geometry.h"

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
