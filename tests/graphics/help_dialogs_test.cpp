// The information menu, the background dialog and the splash screen on the
// headless screen: what each key does, what is redrawn, what the panel shows
// afterwards, and images of the splash and the white background.
#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "graphics/background_dialog.h"
#include "graphics/info_menu.h"
#include "graphics/splash_screen.h"
#include "support/reference_image.h"
#include "ui/manual.h"
#include "ui/panel_messages.h"
#include "ui/program_description.h"
#include "ui/trilingual_text.h"
#include "view_screen.h"

namespace {

using kelmira::test_support::ViewScreen;

std::string PanelLine(int line) {
  return base::Cp866ToUtf8(ui::SelectLanguageField(ui::TheMenuState().panelLines[line]));
}

class HelpDialogs : public ViewScreen {
 protected:
  void SetUp() override {
    ViewScreen::SetUp();
    PlanView();
    ui::ShowStatusLine(0, "panel 0");
    ui::ShowStatusLine(1, "panel 1");
  }
  void TearDown() override {
    ui::ProgramDescription() = nullptr;
    ui::TheManualSettings() = ui::ManualSettings{};
    ViewScreen::TearDown();
  }
  static void ExpectPanelRestored() {
    EXPECT_EQ(PanelLine(0), "panel 0");
    EXPECT_EQ(PanelLine(1), "panel 1");
  }
};

TEST_F(HelpDialogs, InfoMenuBlankGivesRAfterARedrawAndOtherKeysComeBack) {
  const struct {
    const char* keys;
    unsigned char returned;
  } cases[] = {{" ", 'R'}, {"{Esc}", 27}, {"F", 'F'}, {"2", '2'}, {"{Left}", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    pictures = 0;
    Keys(c.keys);
    EXPECT_EQ(graphics::ShowInfoMenu(), c.returned);
    EXPECT_TRUE(AllKeysRead());
    EXPECT_EQ(pictures, 1);
    ExpectPanelRestored();
  }
}

TEST_F(HelpDialogs, InfoMenuItemsRunAndTheMenuComesBack) {
  static int descriptions = 0;
  descriptions = 0;
  ui::ProgramDescription() = [] { ++descriptions; };
  // The description; the summary and one key; the guide left at once; the
  // manual, missing here, with its key; then Escape.
  ui::TheManualSettings().programDirectory = "/nonexistent/";
  ui::TheManualSettings().fileName = ui::kManualFileName;
  Keys("14x3{Esc}5x{Esc}");
  EXPECT_EQ(graphics::ShowInfoMenu(), 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(descriptions, 1);
  EXPECT_EQ(pictures, 4);  // after items 4, 3 and 5, and at the end
  ExpectPanelRestored();
}

TEST_F(HelpDialogs, InfoMenuShowsItsItems) {
  // The description item looks at the panel while the menu is on it.
  static ui::PanelLineTexts shown;
  ui::ProgramDescription() = [] { shown = ui::TheMenuState().panelLines; };
  Keys("1{Esc}");
  graphics::ShowInfoMenu();
  // The lines hold the three languages; the Russian ones as they were.
  const auto russian = [](const std::string& line) {
    return base::Cp866ToUtf8(ui::SelectLanguageField(line, base::kRussian));
  };
  EXPECT_EQ(russian(shown[0]), "                    Информация");
  EXPECT_EQ(russian(shown[1]), " 1 Об этой программе        4 Краткая инструкция");
  EXPECT_EQ(russian(shown[2]), "                            5 Руководство пользователя");
  EXPECT_EQ(russian(shown[3]), " 3 Работа с программой");
  EXPECT_EQ(ui::SelectLanguageField(shown[1], base::kEnglish),
            " 1 About this program       4 Short instructions");
}

TEST_F(HelpDialogs, BackgroundKeysSetTheSchemeAndItsColours) {
  const struct {
    const char* keys;
    int startScheme;
    unsigned char key;
    int scheme;
    int panelColour;
    int frameColour;
    int cursorColour;
  } cases[] = {
      {"5", 0, '5', 4, 15, 7, 0}, {"3", 0, '3', 2, 8, 8, 0},
      {"1", 4, '1', 0, 0, 7, 15}, {";", 4, '1', 0, 0, 7, 15},  // white → black
      {";", 1, '3', 2, 8, 8, 0},  {" 4", 0, '4', 3, 7, 7, 0},
      {"x", 3, 'x', 3, 7, 7, 0},  // any other key changes nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    graphics::SetBackgroundColours(c.startScheme);
    pictures = 0;
    Keys(c.keys);
    unsigned char key = ';';
    graphics::ChooseBackground(key);
    EXPECT_TRUE(AllKeysRead());
    EXPECT_EQ(key, c.key);
    const ui::MenuColours& colours = ui::TheMenuState().colours;
    EXPECT_EQ(colours.panelScheme, c.scheme);
    EXPECT_EQ(platform::GetBackgroundScheme(), c.scheme);
    EXPECT_EQ(colours.textColour, 15);
    EXPECT_EQ(colours.panelColour, c.panelColour);
    EXPECT_EQ(colours.bevelDark, 8);
    EXPECT_EQ(graphics::TheViewControl().frameColour, c.frameColour);
    EXPECT_EQ(graphics::TheViewControl().cursorColour, c.cursorColour);
    // A blank redraws and asks again; the end redraws once more.
    EXPECT_EQ(pictures, c.keys[0] == ' ' ? 2 : 1);
    ExpectPanelRestored();
  }
}

TEST_F(HelpDialogs, WhiteBackgroundDrawsThePictureOnWhiteWithBlackTexts) {
  Keys("5");
  unsigned char key = ';';
  graphics::ChooseBackground(key);
  const std::uint32_t white = 0xFFFFFF;
  const std::uint32_t black = 0x000000;
  // The drawing area's background and the panel's.
  EXPECT_EQ(ScreenPixel(605, 105), white);  // between grid nodes
  EXPECT_EQ(ScreenPixel(700, kHeight - 3), white);
  // The panel lines written back: only white and black, and some black.
  int blackPixels = 0;
  for (int y = ui::TheMenuState().layout.panelTop; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t p = ScreenPixel(x, y);
      ASSERT_TRUE(p == white || p == black) << x << "," << y << " " << std::hex << p;
      blackPixels += p == black ? 1 : 0;
    }
  }
  EXPECT_GT(blackPixels, 50);
}

TEST_F(HelpDialogs, BackgroundDialogLineShowsTheCurrentChoice) {
  graphics::SetBackgroundColours(2);
  static std::string line;
  // The dialog's line 0 is drawn as it is; read it back through a blank's
  // redraw, when the lines are on the panel.
  graphics::WID_RIS = [] {
    line = base::Cp866ToUtf8(ui::SelectLanguageField(ui::TheMenuState().panelLines[1], 0));
    TestPicture();
  };
  Keys(" x");
  unsigned char key = ';';
  graphics::ChooseBackground(key);
  EXPECT_EQ(line, " 1 Черный           4 Светло-серый");
  // Its own remembered lines are back, not the dialog's.
  ExpectPanelRestored();
}

class Splash : public HelpDialogs {
 protected:
  static inline int delays = 0;
  static void CountDelay(int milliseconds) {
    EXPECT_EQ(milliseconds, 10);
    ++delays;
  }
};

TEST_F(Splash, WaitsTwentyTimesOrEndsAtOnceOnAKeyThatStaysQueued) {
  platform::Ops().Delay = CountDelay;
  delays = 0;
  graphics::ShowSplash(base::ToCp866("Система проектирования деревянных домов"), 2.1f, 2004);
  EXPECT_EQ(delays, 20);
  delays = 0;
  Keys("k");
  graphics::ShowSplash(base::ToCp866("Система проектирования деревянных домов"), 2.1f, 2004);
  EXPECT_EQ(delays, 1);
  EXPECT_EQ(platform::ReadKey(), 'k');
  EXPECT_TRUE(AllKeysRead());
}

TEST_F(Splash, LayoutAndImages) {
  EXPECT_EQ(graphics::ComputeSplashLayout(800, 520).lineHeight, 10);  // 10.4
  EXPECT_EQ(graphics::ComputeSplashLayout(800, 525).lineHeight, 10);  // 10.5: to the even 10
  EXPECT_EQ(graphics::ComputeSplashLayout(800, 575).lineHeight, 12);  // 11.5: to the even 12
  EXPECT_EQ(graphics::ComputeSplashLayout(1300, 520).charWidth, 16);  // 16
  for (const auto& row : graphics::SplashBanner()) EXPECT_LE(row.size(), 80u);
  base::Language() = base::kRussian;
  graphics::ShowStartupSplash();
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      kelmira::test_support::ScreenRows(0, kHeight),
      std::string(KELMIRA_TEST_DATA) + "/graphics/help_images/splash_ru.png"));
  base::Language() = base::kPolish;
  graphics::ShowStartupSplash();
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      kelmira::test_support::ScreenRows(0, kHeight),
      std::string(KELMIRA_TEST_DATA) + "/graphics/help_images/splash_pl.png"));
}

}  // namespace
