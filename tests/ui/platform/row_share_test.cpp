// The rows a drawing thread owns: every row belongs to exactly one of the
// two threads, and whether a range of rows meets a share must agree with
// asking row by row, for every range, including ranges above the client
// area and ranges wider than the bands' cycle.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/platform/depth_spans.h"

namespace platform::testing {
namespace {

using software::RowShare;

TEST(RowShareTest, EachRowHasOneThreadAndRangesAgreeWithTheRowsOneByOne) {
  const int band = 1 << RowShare::kBandShift;
  const int repeat = band * RowShare::kCycle;
  const RowShare program(true), worker(false);
  for (int y = -2 * repeat; y < 2 * repeat; ++y) {
    ASSERT_NE(program.Has(y), worker.Has(y)) << y;
  }
  std::uint32_t seed = 11;
  const auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  for (const RowShare& rows : {program, worker}) {
    for (int trial = 0; trial < 3000; ++trial) {
      const std::int64_t low = next(3 * repeat) - repeat;
      // Mostly short ranges, some across many bands, some empty.
      const std::int64_t length = trial % 10 == 0 ? next(2 * repeat) : next(3 * band);
      const std::int64_t high = low + length - (trial % 50 == 0 ? length + 1 : 0);
      bool any = false;
      for (std::int64_t y = low; y <= high && !any; ++y) any = rows.Has(y);
      ASSERT_EQ(rows.Any(low, high), any) << low << " … " << high;
      std::int64_t covered = 0;
      rows.ForEachRun(low, high, [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t y = first; y <= last; ++y) {
          ASSERT_TRUE(rows.Has(y)) << y;
          ++covered;
        }
      });
      std::int64_t owned = 0;
      for (std::int64_t y = low; y <= high; ++y) owned += rows.Has(y) ? 1 : 0;
      ASSERT_EQ(covered, owned) << low << " … " << high;
    }
  }
  EXPECT_FALSE(RowShare().Any(5, 4));
  EXPECT_TRUE(RowShare().Any(-3, -3));
}

}  // namespace
}  // namespace platform::testing
