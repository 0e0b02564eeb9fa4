// Choosing the current language's field of a trilingual text.
#include "ui/trilingual_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "base/language.h"

namespace {

TEST(TrilingualText, SelectsFieldWithRussianFallback) {
  struct Case {
    const char* text;
    int language;
    const char* expected;
  };
  const Case cases[] = {
      {"Стена;Wall;~Sciana", 0, "Стена"},
      {"Стена;Wall;~Sciana", 1, "Wall"},
      {"Стена;Wall;~Sciana", 2, "~Sciana"},
      {"Стена;Wall;~Sciana", 3, "Стена"},   // no fourth field
      {"Стена;Wall;~Sciana", -1, "Стена"},  // nonsense language
      {"Нагель;;Tubel", 1, "Нагель"},       // empty English field
      {"Нагель;;Tubel", 2, "Tubel"},
      {"Окно;Window", 2, "Окно"},   // missing Polish field
      {"Окно;Window;", 2, "Окно"},  // empty last field
      {"Exit", 1, "Exit"},          // no ";" at all
      {"", 1, ""},
      {";Only English;", 0, ""},  // the first field itself is empty
      {";Only English;", 1, "Only English"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::SelectLanguageField(base::ToCp866(c.text), c.language), base::ToCp866(c.expected))
        << c.text << " / " << c.language;
  }
}

TEST(TrilingualText, CutsMenuTextsAt80AndOtherTextsAt120) {
  const std::string longEnglish(200, 'e');
  const std::string text = "r;" + longEnglish + ";p";
  EXPECT_EQ(ui::SelectLanguageField(text, 1, ui::kMenuTextLength), std::string(80, 'e'));
  EXPECT_EQ(ui::SelectLanguageField(text, 1), std::string(120, 'e'));
  // The fallback field is cut as well.
  EXPECT_EQ(ui::SelectLanguageField(std::string(100, 'r') + ";;", 1, 80), std::string(80, 'r'));
}

TEST(TrilingualText, FollowsTheCurrentLanguage) {
  const int saved = base::Language();
  base::Language() = base::kPolish;
  EXPECT_EQ(ui::SelectLanguageField("Plik;File;Plik~ow"), "Plik~ow");
  base::Language() = base::kEnglish;
  EXPECT_EQ(ui::SelectLanguageField("Plik;File;Plik~ow"), "File");
  base::Language() = saved;
}

}  // namespace
