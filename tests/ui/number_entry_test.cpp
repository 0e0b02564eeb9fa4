// Reading typed number input.
#include "ui/number_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each input string goes through ParseEnteredNumber. The status is checked, and so is the value.
// kEntryEmpty is expected only for the empty string; every other input, even one without digits,
// reads as a number.
TEST(NumberEntryParser, ReadsTypedInputLikeTheEntry) {
  struct Case {
    const char* input;
    int status;
    float value;
  };
  // A comma works as the decimal point, as in "-12,5" giving -12.5 and "-,25" giving -0.25.
  // Reading stops at the first character that cannot continue the number, so "12abc" gives 12 and
  // "1e5" gives 1.
  const Case cases[] = {
      {"-12,5", ui::kEntryRead, -12.5f},
      {"3.25", ui::kEntryRead, 3.25f},
      {",7", ui::kEntryRead, 7.0f},  // leading commas are skipped
      {",,-3", ui::kEntryRead, -3.0f},
      {"1.2.3", ui::kEntryRead, 1.2f},  // the second "." ends the number
      {"abc", ui::kEntryRead, 0.0f},    // no digits: 0, still a number
      {"", ui::kEntryEmpty, 0.0f},
      {"1", ui::kEntryRead, 1.0f},
      {"+8", ui::kEntryRead, 8.0f},
      {"-", ui::kEntryRead, 0.0f},
      {"--5", ui::kEntryRead, 0.0f},  // the sign must be followed by digits
      {"- 5", ui::kEntryRead, 0.0f},
      {".5", ui::kEntryRead, 0.5f},
      {"-,25", ui::kEntryRead, -0.25f},
      {"12abc", ui::kEntryRead, 12.0f},
      {"007", ui::kEntryRead, 7.0f},
      {"A", ui::kEntryRead, 0.0f},  // a capital letter names an empty register
      {"B12", ui::kEntryRead, 0.0f},
      {"b12", ui::kEntryRead, 0.0f},
      {"1e5", ui::kEntryRead, 1.0f},  // no exponents
  };
  for (const Case& c : cases) {
    const ui::ParsedNumber parsed = ui::ParseEnteredNumber(c.input);
    EXPECT_EQ(parsed.status, c.status) << '"' << c.input << '"';
    EXPECT_FLOAT_EQ(parsed.value, c.value) << '"' << c.input << '"';
  }
}

// Both a zero and a missing value after a minus sign must come back as +0. Sixty nines must give a
// finite float above 1e38 instead of infinity.
TEST(NumberEntryParser, NoNegativeZeroAndNoOverflow) {
  EXPECT_FALSE(std::signbit(ui::ParseEnteredNumber("-0").value));
  EXPECT_FALSE(std::signbit(ui::ParseEnteredNumber("-abc").value));
  const float huge = ui::ParseEnteredNumber(std::string(60, '9')).value;
  EXPECT_TRUE(std::isfinite(huge));
  EXPECT_GT(huge, 1e38f);
}

// Halves go to the even neighbour (0.5 gives 0, 2.5 gives 2, -1.5 gives -2). Values outside int
// are clamped, so 1e12 gives 2147483647 and -1e12 gives -2147483648.
TEST(NumberEntryParser, RoundToIntSendsHalvesToEvenAndStaysInRange) {
  const double values[][2] = {{0.5, 0},   {1.5, 2},           {2.5, 2},
                              {-0.5, 0},  {-1.5, -2},         {2.4999, 2},
                              {-7.6, -8}, {1e12, 2147483647}, {-1e12, -2147483648.0}};
  for (const auto& v : values) EXPECT_EQ(ui::RoundToInt(v[0]), static_cast<int>(v[1])) << v[0];
}

}  // namespace
