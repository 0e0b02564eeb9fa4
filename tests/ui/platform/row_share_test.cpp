// The rows a drawing thread owns: whether a range of rows meets its share
// must agree with asking row by row, for every split and every range,
// including ranges above the client area and ranges wider than the bands'
// repeat.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/platform/depth_spans.h"

namespace platform::testing {
namespace {

using software::RowShare;

TEST(RowShareTest, AnyRowOfARangeAgreesWithTheRowsOneByOne) {
  const int band = 1 << RowShare::kBandShift;
  const int repeat = band * RowShare::kBands;
  std::uint32_t seed = 11;
  const auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  for (const int mainBands : {0, 1, 5, 16, 31, 63, 64}) {
    for (const bool main : {true, false}) {
      const RowShare rows(mainBands, main);
      for (int trial = 0; trial < 3000; ++trial) {
        const std::int64_t low = next(3 * repeat) - repeat;
        // Mostly short ranges, some across many bands or the whole repeat.
        const std::int64_t length = trial % 10 == 0 ? next(2 * repeat) : next(3 * band);
        const std::int64_t high = low + length - (trial % 50 == 0 ? length + 1 : 0);
        bool any = false;
        for (std::int64_t y = low; y <= high && !any; ++y) any = rows.Has(y);
        ASSERT_EQ(rows.Any(low, high), any)
            << mainBands << (main ? " main " : " worker ") << low << " … " << high;
      }
    }
  }
  EXPECT_FALSE(RowShare().Any(5, 4));
  EXPECT_TRUE(RowShare().Any(-3, -3));
}

}  // namespace
}  // namespace platform::testing
