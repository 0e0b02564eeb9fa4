// Panel lines, messages and yes/no answers on the headless screen.
#include "ui/panel_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "base/language.h"
#include "headless_panel.h"
#include "ui/menu_drawing.h"
#include "ui/menu_items.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/software_raster.h"
#include "ui/trilingual_text.h"

namespace {

using kelmira::test_support::HeadlessPanel;

// Fixture on a 1024 × 768 headless screen whose helpers measure ink per panel line against the
// current background.
class PanelMessages : public HeadlessPanel {
 protected:
  void SetUp() override { StartScreen(1024, 768); }

  // Ink on panel line n: the band of rows its text occupies.
  int LineInk(int line) {
    const ui::MenuLayout& l = ui::TheMenuState().layout;
    const int baseline =
        l.panelTop + (l.buttonRowHeight + 1) * line + l.buttonRowHeight - l.lineHeight / 2;
    return InkIn(0, baseline - l.lineHeight, 1024, baseline + 1, Background());
  }
  // The background pixel comes from the palette entry the software raster chooses for the current
  // scheme, so it follows colour changes.
  static std::uint32_t Background() {
    const auto& r = platform::Raster();
    return r
        .Palette[static_cast<std::size_t>(platform::software::BackgroundEntry(r.BackgroundScheme))]
        .pixel;
  }
};

TEST_F(PanelMessages, LineZeroClearsTheOthersWriteOver) {
  ui::ShowStatusLine(0, "Line zero");
  ui::ShowStatusLine(1, "Line one");
  const int zero = LineInk(0);
  const int one = LineInk(1);
  EXPECT_GT(zero, 0);
  EXPECT_GT(one, 0);
  ui::ShowStatusLine(2, "Line two");
  EXPECT_EQ(LineInk(0), zero);  // lines 0 and 1 stay as they were
  EXPECT_EQ(LineInk(1), one);
  EXPECT_GT(LineInk(2), 0);
  ui::ShowStatusLine(0, "Again");
  EXPECT_EQ(LineInk(1), 0);  // a fresh panel
  EXPECT_EQ(LineInk(2), 0);
  EXPECT_GT(LineInk(0), 0);
}

// The panel keeps all three language fields, not just the shown one, so a later restore can show
// another language.
TEST_F(PanelMessages, KeepsTheWholeTrilingualText) {
  const std::string text = base::ToCp866("Удалить ось стены? (Y/N);Delete wall axis? (Y/N);Usun?");
  ui::ShowStatusLine(3, text);
  EXPECT_EQ(ui::TheMenuState().panelLines[3], text);
  EXPECT_EQ(ui::RememberPanelLines()[3], text);
}

TEST_F(PanelMessages, LinesReappearInNewColoursAndLanguage) {
  ui::ShowStatusLine(0, "First;First;Pierwsza");
  ui::ShowStatusLine(2, "Third;Third;Trzecia");
  // Snapshot taken before the colours and the language change; RestorePanelLines must redraw from
  // it and leave the remembered texts unchanged.
  const ui::PanelLineTexts before = ui::RememberPanelLines();
  // White background with black text, as the background dialog's fifth choice sets it.
  ui::MenuColours& colours = ui::TheMenuState().colours;
  colours.panelScheme = 4;
  colours.panelColour = 15;
  colours.bevelDark = 8;
  base::Language() = base::kPolish;
  ui::RestorePanelLines(before);
  EXPECT_EQ(ui::RememberPanelLines(), before);
  EXPECT_EQ(Background(), 0xFFFFFFu);
  const ui::MenuLayout& l = ui::TheMenuState().layout;
  // Every pixel of the panel is white or black (the remapped text colour 15).
  int black = 0;
  // The scan starts two rows above panelTop, so the rows just above the panel must also be only
  // white or black.
  for (int y = l.panelTop - 2; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const std::uint32_t p = ScreenPixel(x, y);
      ASSERT_TRUE(p == 0xFFFFFFu || p == 0u) << x << "," << y;
      black += p == 0u ? 1 : 0;
    }
  }
  EXPECT_GT(black, 0);
  EXPECT_GT(LineInk(0), 0);
  EXPECT_EQ(LineInk(1), 0);
  EXPECT_GT(LineInk(2), 0);
}

TEST_F(PanelMessages, OnlyYMeansYes) {
  struct Case {
    const char* keys;
    bool yes;
  };
  const Case cases[] = {
      {"Y", true},      {"y", true},       {"n", false},           {"N", false}, {"{Enter}", false},
      {"{Esc}", false}, {"{Left}", false}, {"{Click 5 5}", false}, {"]", false}};
  for (const Case& c : cases) {
    // The trailing "x" shows that exactly one whole answer key was used up.
    Keys(std::string(c.keys) + "x");
    EXPECT_EQ(ui::AskYesNo(1, "Continue? (Y/N)"), c.yes) << c.keys;
    // The whole answer key was taken, an extended one included.
    EXPECT_EQ(platform::ReadKey(), 'x') << c.keys;
  }
}

TEST_F(PanelMessages, MessageWaitsForOneKeyAndReturnsIt) {
  Keys(" {Left}z");
  EXPECT_EQ(ui::ShowMessageAndWait("Done;Done;Gotowe"), ' ');
  EXPECT_EQ(ui::RememberPanelLines()[0], "Done;Done;Gotowe");
  EXPECT_EQ(ui::RememberPanelLines()[1], ui::PressAnyKeyText());
  // {Left} arrives as an extended key. The call returns its first byte, 0, and takes both bytes,
  // so 'z' is next.
  EXPECT_EQ(ui::ShowMessageAndWait("Again"), 0);  // an extended key, read whole
  EXPECT_EQ(platform::ReadKey(), 'z');
}

// The window's close question where the window system shows no message box.
TEST_F(PanelMessages, CloseQuestionOnThePanelEndsOnlyOnYesAndGivesTheMenuBack) {
  ui::SetMenuItem(0, "Menu");
  ui::SetMenuItem(1, "First item");
  ui::TheMenuState().itemCount = 1;
  // The menu is drawn and its panel pixels are saved. A "no" answer must bring back exactly these
  // pixels.
  ui::DrawMenu();
  const auto panel = [] {
    const ui::MenuLayout& l = ui::TheMenuState().layout;
    std::vector<std::uint32_t> pixels;
    for (int y = l.panelTop - 2; y < 768; ++y) {
      for (int x = 0; x < 1024; ++x) pixels.push_back(ScreenPixel(x, y));
    }
    return pixels;
  };
  const std::vector<std::uint32_t> menu = panel();
  const struct {
    int language;
    const char* keys;
    bool close;
    const char* question;  // UTF-8
  } cases[] = {
      {base::kRussian, "y", true, " Закончить работу? (Y/N)"},
      {base::kEnglish, "Y", true, " End the program? (Y/N)"},
      {base::kPolish, "n", false, " Zako~nczy~c prac~e? (Y/N)"},
      {base::kEnglish, "{Esc}", false, " End the program? (Y/N)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    base::Language() = c.language;
    Keys(std::string(c.keys) + "x");
    EXPECT_EQ(ui::AskCloseOnPanel(), c.close);
    EXPECT_EQ(base::Cp866ToUtf8(ui::SelectLanguageField(ui::RememberPanelLines()[0])), c.question);
    EXPECT_EQ(platform::ReadKey(), 'x');  // one answer key taken
    if (!c.close) {
      EXPECT_EQ(panel(), menu);
    }
  }
}

TEST(PanelMessagesDeathTest, LineOutsideThePanelAborts) {
  EXPECT_DEATH(ui::ShowStatusLine(4, "x"), "panel line 4");
}

}  // namespace
