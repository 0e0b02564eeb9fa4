// Russian and Greek letters typed from a Latin keyboard.
#include "ui/keyboard_layouts.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/code_pages.h"

namespace {

std::string Through(unsigned char (*table)(unsigned char), std::string_view keys) {
  std::string out;
  for (char c : keys) out += static_cast<char>(table(static_cast<unsigned char>(c)));
  return out;
}

TEST(KeyboardLayouts, RussianTypewriterLayout) {
  EXPECT_EQ(Through(ui::RussianLayout, "ghbdtn"), ui::ToCp866("привет"));
  EXPECT_EQ(Through(ui::RussianLayout, "qwertyuiop[]asdfghjkl;'zxcvbnm,.`"),
            ui::ToCp866("йцукенгшщзхъфывапролджэячсмитьбюё"));
  EXPECT_EQ(Through(ui::RussianLayout, "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~"),
            ui::ToCp866("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ"));
  EXPECT_EQ(Through(ui::RussianLayout, "/?@#$^&|"), ".,\"N;:?/");
  const std::string unchanged = "0123456789 !%()*+-=\\_";
  EXPECT_EQ(Through(ui::RussianLayout, unchanged), unchanged);
}

TEST(KeyboardLayouts, GreekKeysGiveTheFontsGreekCodes) {
  EXPECT_EQ(Through(ui::GreekKeys, "abg"), ui::ToCp866("αβγ"));
  EXPECT_EQ(Through(ui::GreekKeys, "ABGDEZHQIKLMNCOPRSTYFXVW"),
            ui::ToCp866("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"));
  EXPECT_EQ(Through(ui::GreekKeys, "qcvw"), ui::ToCp866("θξψω"));
  EXPECT_EQ(ui::GreekKeys('A'), 176);
  EXPECT_EQ(ui::GreekKeys('w'), 223);
  EXPECT_EQ(Through(ui::GreekKeys, "jJuU1 ."), "jJuU1 .");  // no Greek letter on these keys
}

}  // namespace
