// Code page conversions between UTF-8, code page 866 and Windows-1251.
#include "base/code_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a string byte by byte; each code from 0 to 255 becomes the char with that value.
std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

TEST(CodePages, Utf8ToCp866CoversCyrillicAndGreek) {
  EXPECT_EQ(base::ToCp866("Окно"), Bytes({0x8E, 0xAA, 0xAD, 0xAE}));
  EXPECT_EQ(base::ToCp866("рЁё№"), Bytes({0xE0, 0xF0, 0xF1, 0xFC}));
  EXPECT_EQ(base::ToCp866("ΑΩαω"), Bytes({176, 199, 200, 223}));
  // A character with no CP866 code becomes ? by default; passing true drops it instead.
  EXPECT_EQ(base::ToCp866("a€b"), "a?b");
  EXPECT_EQ(base::ToCp866("a€b", true), "ab");
}

TEST(CodePages, Cp866RoundTripsThroughUtf8) {
  std::string all;
  // Byte 0 is left out; the other 255 codes must survive the trip to UTF-8 and back, so no two of
  // them share a character.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(base::ToCp866(base::Cp866ToUtf8(all)), all);
}

TEST(CodePages, MalformedUtf8DoesNotOverrun) {
  // A lead byte cut off by the end of the input yields a single ?, and so does an unfinished
  // three-byte sequence.
  EXPECT_EQ(base::ToCp866(std::string("ab\xD0", 3)), "ab?");
  EXPECT_EQ(base::ToCp866(std::string("\xE2\x82", 2)), "?");
}

TEST(CodePages, Cp866CyrillicMapsToWindows1251) {
  struct Case {
    int cp1251;
    int cp866;
  };
  for (const Case c : {Case{192, 128}, Case{239, 175}, Case{240, 224}, Case{255, 239},
                       Case{168, 240}, Case{184, 241}, Case{65, 65}}) {
    EXPECT_EQ(base::Cp866ToCp1251(Bytes({c.cp866})), Bytes({c.cp1251})) << c.cp866;
  }
  // Codes outside both ranges pass unchanged.
  EXPECT_EQ(base::Cp866ToCp1251(Bytes({176})), Bytes({176}));
}

}  // namespace
