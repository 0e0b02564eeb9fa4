// Russian and Greek letters typed from a Latin keyboard.
#include "ui/keyboard_layouts.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"

namespace {

// Passes each byte of keys through a layout function and collects the results, so a whole keyboard
// row can be compared with one expected string.
std::string Through(unsigned char (*table)(unsigned char), std::string_view keys) {
  std::string out;
  for (char c : keys) out += static_cast<char>(table(static_cast<unsigned char>(c)));
  return out;
}

TEST(KeyboardLayouts, RussianTypewriterLayout) {
  EXPECT_EQ(Through(ui::RussianLayout, "ghbdtn"), base::ToCp866("привет"));
  EXPECT_EQ(Through(ui::RussianLayout, "qwertyuiop[]asdfghjkl;'zxcvbnm,.`"),
            base::ToCp866("йцукенгшщзхъфывапролджэячсмитьбюё"));
  EXPECT_EQ(Through(ui::RussianLayout, "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~"),
            base::ToCp866("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ"));
  // These keys give other punctuation rather than letters, and "#" gives "N"; each is checked byte
  // for byte.
  EXPECT_EQ(Through(ui::RussianLayout, "/?@#$^&|"), ".,\"N;:?/");
  const std::string unchanged = "0123456789 !%()*+-=\\_";
  EXPECT_EQ(Through(ui::RussianLayout, unchanged), unchanged);
}

TEST(KeyboardLayouts, GreekKeysGiveTheFontsGreekCodes) {
  EXPECT_EQ(Through(ui::GreekKeys, "abg"), base::ToCp866("αβγ"));
  EXPECT_EQ(Through(ui::GreekKeys, "ABGDEZHQIKLMNCOPRSTYFXVW"),
            base::ToCp866("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"));
  EXPECT_EQ(Through(ui::GreekKeys, "qcvw"), base::ToCp866("θξψω"));
  // Two codes checked as plain numbers, apart from ToCp866: the first capital gives 176 and the
  // last small letter 223.
  EXPECT_EQ(ui::GreekKeys('A'), 176);
  EXPECT_EQ(ui::GreekKeys('w'), 223);
  EXPECT_EQ(Through(ui::GreekKeys, "jJuU1 ."), "jJuU1 .");  // no Greek letter on these keys
}

TEST(KeyboardLayouts, CommandLettersWorkInEitherCaseAndLayout) {
  const struct {
    const char* keys;
    unsigned char key;
    bool is;
  } cases[] = {
      {"B", 'B', true},
      {"B", 'b', true},
      {"b", 'B', true},
      {"B", 0x88, true},
      {"B", 0xA8, true},
      {"B", 'R', false},
      {"B", 0x8A, false},
      {"X", 0x97, true},
      {"X", 0xE7, true},
      {"Y", 0x8D, true},
      {"Y", 0xAD, true},
      {"Zz", 0x9F, true},
      {"+=", '=', true},
      {"+=", '-', false},
      // Only letters have twins: "," is not also the "б" on its key.
      {",", 0xA1, false},
      {",", ',', true},
      {"", 'B', false},
      {"B", 0, false},
  };
  // The cases show a letter in keys accepting either case and two further bytes listed here, while
  // "," and "+=" accept only themselves; an empty keys string or a zero key never matches.
  for (const auto& c : cases) {
    EXPECT_EQ(ui::IsCommandKey(c.keys, c.key), c.is) << c.keys << " " << int(c.key);
  }
}

}  // namespace
