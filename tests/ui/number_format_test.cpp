// Number formatting: widths, decimals, rounding of halves to even, zero fill.
#include "ui/number_format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatNumber, TableOfCases) {
  struct Case {
    float value;
    int width, decimals;
    const char* expected;
  };
  const Case cases[] = {
      {2.5f, 3, 0, "  2"},  // half to the even neighbour
      {3.5f, 3, 0, "  4"},
      {-2.5f, 4, 0, "  -2"},
      {-3.5f, 4, 0, "  -4"},
      {0.5f, 2, 0, " 0"},
      {-0.4f, 3, 0, "  0"},  // an integer has no negative zero
      {2.4999998f, 1, 0, "2"},
      {7.0f, -3, 0, "007"},    // negative width fills with zeros
      {-5.0f, -4, 0, "00-5"},  // even before the sign
      {12.25f, -7, 2, "0012.25"},
      {123456.0f, -3, 0, "123456"},
      {7.0f, 0, 0, ""},  // width 0: nothing
      {7.0f, 0, 3, ""},
      {14.0f, 8, 2, "   14.00"},
      {-1.0f, 3, 0, " -1"},
      {580.0f, 8, 3, " 580.000"},
      {12345.678f, 4, 2, "12345.68"},  // too wide: the field widens
      {0.1f, 6, 4, "0.1000"},
      {100.0f, 3, -1, "100"},  // negative decimals: an integer
      {1.0e10f, 3, 0, "10000000000"},
      {3.0e38f, 1, 0, "300000000549775575777803994281145270272"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::FormatNumber(c.value, c.width, c.decimals), c.expected)
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(FormatInteger, RightAlignedAndWidening) {
  EXPECT_EQ(ui::FormatInteger(4, 3), "  4");
  EXPECT_EQ(ui::FormatInteger(-1, 3), " -1");
  EXPECT_EQ(ui::FormatInteger(-1234, 3), "-1234");
  EXPECT_EQ(ui::FormatInteger(0, 0), "0");
}

}  // namespace
