// Number formatting: widths, decimals, rounding of halves to even, zero fill.
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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
    EXPECT_EQ(base::FormatNumber(c.value, c.width, c.decimals), c.expected)
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(FormatInteger, RightAlignedAndWidening) {
  EXPECT_EQ(base::FormatInteger(4, 3), "  4");
  EXPECT_EQ(base::FormatInteger(-1, 3), " -1");
  EXPECT_EQ(base::FormatInteger(-1234, 3), "-1234");
  EXPECT_EQ(base::FormatInteger(0, 0), "0");
}

}  // namespace

// The writers' fast fixed notation must give printf's bytes: random floats of
// every magnitude, exact ties of the last decimal, negative zero and values
// that round to zero, widths narrower and wider than the number.
TEST(AppendFixed, SameBytesAsPrintf) {
  std::vector<float> values = {0.0f,    -0.0f,    5.0f,    -3.5f,      120.0f,   0.0625f, -0.0625f,
                               0.0005f, -0.0004f, 2.5f,    1e-7f,      -1e-7f,   1e15f,   -3e18f,
                               1e30f,   0.125f,   1.0005f, 4019.2926f, 999.9995f};
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t b = bits(random);
    float f = 0.0f;
    std::memcpy(&f, &b, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  std::uniform_real_distribution<float> plain(-5000.0f, 5000.0f);
  for (int i = 0; i < 20000; ++i) {
    // Multiples of 1/32 and 1/2048 hit exact ties of the 2nd to 4th decimal.
    values.push_back(std::round(plain(random) * 32.0f) / 32.0f);
    values.push_back(std::round(plain(random) * 2048.0f) / 2048.0f);
    values.push_back(plain(random));
  }
  for (const float v : values) {
    for (const int decimals : {0, 2, 3, 4, 6}) {
      for (const int width : {0, 5, 7, 12}) {
        char expected[512];
        std::snprintf(expected, sizeof expected, "%*.*f", width, decimals, static_cast<double>(v));
        std::string actual = "x";
        base::AppendFixed(actual, v, width, decimals);
        ASSERT_EQ(actual, std::string("x") + expected)
            << "value " << v << " width " << width << " decimals " << decimals;
      }
    }
  }
}

TEST(AppendInteger, NoBlanks) {
  std::string text;
  base::AppendInteger(text, -12);
  base::AppendInteger(text, 0);
  base::AppendInteger(text, 16881);
  EXPECT_EQ(text, "-12016881");
}
