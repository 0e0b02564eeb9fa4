// The main menu: dispatch by digit and hot key, hot keys typed inside a
// submenu, Ctrl-Z from anywhere, the key display, the numbers in its
// heading and item 9, and the main loop that ends only on the exit answer.
#include "model/menus/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/language.h"
#include "graphics/pens.h"
#include "model/log_generation.h"
#include "model/menus/file_menu.h"
#include "model/menus/menu_fixture.h"
#include "model/project.h"
#include "model/startup.h"

namespace {

using kelmira::test_support::MenuTest;
using Titles = std::vector<std::string>;
namespace t = kelmira::test_support;

using MainMenuTest = MenuTest;

unsigned char RunMainMenu(unsigned char key) {
  model::MainMenu(key);
  return key;
}

TEST_F(MainMenuTest, HotKeyInsideASubmenuOpensItsGroupWithoutTheMainMenu) {
  Keys("3W{Esc}{Esc}");
  EXPECT_EQ(RunMainMenu(']'), 27);
  EXPECT_EQ(shownMenus, (Titles{t::kMainTitle, t::kOpeningsTitle, t::kWallsTitle, t::kMainTitle}));
  EXPECT_TRUE(AllKeysRead());
}

TEST_F(MainMenuTest, EveryItemAndHotKeyOpensItsGroup) {
  const struct {
    const char* key;
    const char* title;
  } cases[] = {
      {"1", t::kAxesTitle},     {"I", t::kAxesTitle},         {"i", t::kAxesTitle},
      {"2", t::kWallsTitle},    {"W", t::kWallsTitle},        {"w", t::kWallsTitle},
      {"3", t::kOpeningsTitle}, {"Q", t::kOpeningsTitle},     {"q", t::kOpeningsTitle},
      {"4", t::kFileTitle},     {"5", t::kViewTitle},         {"Y", t::kViewTitle},
      {"y", t::kViewTitle},     {"7", t::kDevelopmentsTitle}, {"8", t::kTablesTitle},
      {"9", t::kBlanksTitle},
  };
  for (const auto& c : cases) {
    shownMenus.clear();
    // An Escape typed ahead of the cutting plan would abandon its packing
    // instead of leaving its menu: "]" leaves it.
    const std::string leave = std::string(c.key) == "9" ? "]" : "{Esc}";
    Keys(c.key + leave + "{Esc}");
    EXPECT_EQ(RunMainMenu(']'), 27) << c.key;
    EXPECT_EQ(shownMenus, (Titles{t::kMainTitle, c.title, t::kMainTitle})) << c.key;
  }
  // The data inspection shows no menu before its pick, whose Esc leads back.
  for (const char* key : {"6", "O", "o"}) {
    shownMenus.clear();
    Keys(std::string(key) + "{Esc}{Esc}");
    EXPECT_EQ(RunMainMenu(']'), 27) << key;
    EXPECT_EQ(shownMenus, (Titles{t::kMainTitle, t::kMainTitle})) << key;
  }
  // A hot key the caller hands in opens its group before the menu is shown.
  shownMenus.clear();
  Keys("{Esc}{Esc}");
  EXPECT_EQ(RunMainMenu('w'), 27);
  EXPECT_EQ(shownMenus, (Titles{t::kWallsTitle, t::kMainTitle}));
}

TEST_F(MainMenuTest, CtrlZInAnySubmenuLeadsStraightToTheExitQuestion) {
  Keys("3{Ctrl-Z}0");
  EXPECT_EQ(RunMainMenu(']'), model::kEndProgramKey);
  EXPECT_EQ(shownMenus, (Titles{t::kMainTitle, t::kOpeningsTitle}));
  EXPECT_EQ(PanelLine(0), " 1 - Wstaw do pliku, 0 - Wyj~scie");
  EXPECT_TRUE(AllKeysRead());

  // Escape at the question shows the file menu.
  model::TheProgramState().exitChosen = false;
  shownMenus.clear();
  Keys("{Ctrl-Z}{Esc}{Esc}{Esc}");
  EXPECT_EQ(RunMainMenu(']'), 27);
  EXPECT_EQ(shownMenus, (Titles{t::kMainTitle, t::kFileTitle, t::kMainTitle}));
}

TEST_F(MainMenuTest, KeyDisplayShowsCharacterAndCodeUntilEscape) {
  Keys("0xA{Esc}{Esc}");
  EXPECT_EQ(RunMainMenu(']'), 27);
  EXPECT_EQ(PanelLine(0), "A  65");
  EXPECT_EQ(shownMenus, (Titles{t::kMainTitle, t::kMainTitle}));

  const struct {
    unsigned char key;
    std::string text;
  } cases[] = {
      {'A', "A  65"},    {';', ";  59"}, {'~', "~ 126"}, {0, std::string(1, '\0') + "   0"},
      {224, "\xE0 224"},
  };
  for (const auto& c : cases) EXPECT_EQ(model::KeyDisplayText(c.key), c.text) << int(c.key);
}

std::string Number4(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", value);
  return text;
}

TEST_F(MainMenuTest, HeadingShowsTheCurrentLogCountAndItemNineTheBlanks) {
  model::Project& project = model::TheProject();
  ASSERT_GT(project.nLogs, 0);
  Keys("{Esc}");
  RunMainMenu(']');
  const ui::MenuState& state = ui::TheMenuState();
  EXPECT_EQ(state.items[0].text, "Dom z bali. Bali");
  EXPECT_EQ(state.items[0].valueText, " " + Number4(project.nLogs));
  EXPECT_EQ(state.items[9].text, "Detale");
  EXPECT_EQ(state.items[9].valueText.substr(state.items[9].valueText.size() - 4), "   0");

  // After a wall is gone and the logs are computed again, the next showing
  // has the new count; the blank count is read anew as well.
  const int before = project.nLogs;
  project.nWalls = 3;
  model::GenerateLogs(project);
  ASSERT_NE(project.nLogs, before);
  drawings::BlankCount() = 7;
  base::Language() = base::kRussian;
  Keys("{Esc}");
  RunMainMenu(']');
  EXPECT_EQ(base::Cp866ToUtf8(state.items[0].text), "Деревянный дом. Бревен");
  EXPECT_EQ(state.items[0].valueText, " " + Number4(project.nLogs));
  EXPECT_EQ(base::Cp866ToUtf8(state.items[9].text), "Заготовки");
  EXPECT_EQ(state.items[9].valueText.substr(state.items[9].valueText.size() - 4), "   7");
}

TEST_F(MainMenuTest, FacesAreOutlinesWhileTheMainMenuRuns) {
  graphics::TheDrawingSettings().fillMode = 1;
  Keys("{Esc}");
  RunMainMenu(']');
  EXPECT_EQ(graphics::TheDrawingSettings().fillMode, 0);
}

TEST_F(MainMenuTest, MainLoopEndsOnlyWhenTheFileMenuEndsTheProgram) {
  // Escape, F, "]" and a typed "~" leave the menu; the loop shows it again
  // each time. A "~" leaving a submenu shows the main menu again as well.
  Keys("{Esc}F]~3~{Ctrl-Z}0");
  model::RunMainLoop();
  EXPECT_EQ(shownMenus, (Titles{t::kMainTitle, t::kMainTitle, t::kMainTitle, t::kMainTitle,
                                t::kMainTitle, t::kOpeningsTitle, t::kMainTitle}));
  EXPECT_EQ(model::TheProgramState().mainKey, '~');
  EXPECT_TRUE(AllKeysRead());
}

// The hot keys live in the rows; the texts name the letters. A hot key
// changed without its label, or a label without its key, shows here.
TEST(MainMenuRows, HotKeysAreTheDirectKeysAndEachLetterIsNamedInEveryLanguage) {
  for (const ui::MenuRow& row : model::MainMenuRows()) {
    const std::string text = base::Cp866ToUtf8(row.text);
    const bool letter = row.hotKey >= 'A' && row.hotKey <= 'Z';
    const std::string label = letter ? std::string("(") + char(row.hotKey) + ")" : "";
    std::size_t start = 0;
    for (int field = 0; field < 3 && !text.empty(); ++field) {
      const std::size_t end = std::min(text.find(';', start), text.size());
      const std::string wording = text.substr(start, end - start);
      const std::size_t open = wording.find('(');
      if (letter) {
        EXPECT_NE(wording.find(label), std::string::npos) << wording;
      } else {
        EXPECT_EQ(open, std::string::npos) << wording;
      }
      start = end + 1;
    }
  }
  const std::string direct = "\x1AIiOoQqWwYy";
  for (int key = 1; key < 256; ++key) {
    const bool expected = direct.find(static_cast<char>(key)) != std::string::npos;
    EXPECT_EQ(ui::IsMenuHotKey(model::MainMenuRows(), static_cast<unsigned char>(key)), expected)
        << key;
  }
}

}  // namespace
