// The house picture's view menu driven by key scripts: its items in the three
// languages, each item's switch and redraw, the shown wall chosen with the
// cursor or given up, and the log colour that stays fixed.
#include "drawings/house_view_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "house_fixture.h"

namespace {

using kelmira::test_support::HouseScreen;

class HouseViewMenuTest : public HouseScreen {
 protected:
  void SetUp() override {
    HouseScreen::SetUp();
    graphics::WID_RIS = CountedHouse;
    drawings::PickShownWall = drawings::PickNearestWall;
  }
  void TearDown() override {
    drawings::PickShownWall = drawings::PickNearestWall;
    platform::Raster().FrameBufferOn = 0;
    HouseScreen::TearDown();
  }

  // Runs the menu on a key script; returns the key it was left with.
  static unsigned char Run(const std::string& script) {
    Keys(script);
    unsigned char key = ']';
    drawings::HouseViewMenu(key);
    EXPECT_TRUE(AllKeysRead()) << script;
    return key;
  }

  static const ui::MenuItem& Item(int k) {
    return ui::TheMenuState().items[static_cast<std::size_t>(k)];
  }

  static inline int pickResult = 0;
  static inline unsigned char pickKey = 0;
  static inline int picks = 0;
  static int StubPicker(unsigned char& key) {
    ++picks;
    key = pickKey;
    return pickResult;
  }
};

TEST_F(HouseViewMenuTest, ItemsInEachLanguageShowTheSwitchesAndLeavingDoesNotRedraw) {
  struct Case {
    int language;
    std::vector<std::string> texts;  // items 0 … 9, UTF-8
  };
  const std::vector<Case> cases = {
      {base::kRussian,
       {"Изображение.  0-Вывод", "Оси стен", "Стены", "Проемы", "Бревна", "Стена. 0-все",
        "Закраска   (Ctrl-Q)", "Цвет бревен", "Контрастность", "Скорость отрисовки"}},
      {base::kPolish,
       {"Widok.  0-Wydruk/plik", "Osi ~sciany", "~Sciany", "Otwory", "Bale",
        "~Sciana.  0-wszystkie", "Kolory   (Ctrl-Q)", "Kolor bali (1..15)", "Kontrast", "Kolor "}},
      {base::kEnglish,
       {"View.  0-Output", "Wall axes", "Walls", "Openings", "Logs", "Wall. 0-all",
        "Shading   (Ctrl-Q)", "Log colour (1..15)", "Contrast", "Drawing speed"}},
  };
  for (const Case& c : cases) {
    base::Language() = c.language;
    EXPECT_EQ(Run("{Esc}"), 27);
    for (int k = 0; k <= 9; ++k) {
      EXPECT_EQ(base::Cp866ToUtf8(Item(k).text), c.texts[static_cast<std::size_t>(k)])
          << "language " << c.language << " item " << k;
    }
    // Values four wide at the right edge of the box: log mode 2, all walls,
    // log colour 9, shading law 0, buffering off.
    for (const auto& [k, value] :
         {std::pair{4, "   2"}, {5, "   0"}, {7, "   9"}, {8, "   0"}, {9, "   0"}}) {
      const std::string& shown = Item(k).valueText;
      ASSERT_GE(shown.size(), 4u);
      EXPECT_EQ(shown.substr(shown.size() - 4), value) << "item " << k;
    }
    EXPECT_EQ(Item(7).editable, c.language == base::kRussian ? 0 : 1);
  }
  EXPECT_EQ(pictures, 0);
}

TEST_F(HouseViewMenuTest, EachItemFlipsOrCyclesItsSettingAndRedraws) {
  struct Case {
    const char* keys;
    int showAxes, showWalls, showOpenings, logMode, fillMode, law, buffered;
  };
  const std::vector<Case> cases = {
      {"1", 0, 1, 1, 2, 0, 0, 0},   {"11", 1, 1, 1, 2, 0, 0, 0},  {"2", 1, 0, 1, 2, 0, 0, 0},
      {"3", 1, 1, 0, 2, 0, 0, 0},   {"4", 1, 1, 1, 0, 0, 0, 0},   {"44", 1, 1, 1, 1, 0, 0, 0},
      {"444", 1, 1, 1, 2, 0, 0, 0}, {"6", 1, 1, 1, 2, 1, 0, 0},   {"8", 1, 1, 1, 2, 0, 1, 0},
      {"88", 1, 1, 1, 2, 0, 2, 0},  {"888", 1, 1, 1, 2, 0, 0, 0}, {"9", 1, 1, 1, 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Output() = model::OutputSettings{};
    graphics::TheDrawingSettings().fillMode = 0;
    graphics::TheDrawingSettings().shadingLaw = 0;
    platform::Raster().FrameBufferOn = 0;
    pictures = 0;
    EXPECT_EQ(Run(std::string(c.keys) + "q"), 'q') << c.keys;
    EXPECT_EQ(pictures, static_cast<int>(std::string(c.keys).size())) << c.keys;
    EXPECT_EQ(Output().ShowAxes, c.showAxes) << c.keys;
    EXPECT_EQ(Output().ShowWalls, c.showWalls) << c.keys;
    EXPECT_EQ(Output().ShowOpenings, c.showOpenings) << c.keys;
    EXPECT_EQ(Output().LogMode, c.logMode) << c.keys;
    EXPECT_EQ(graphics::TheDrawingSettings().fillMode, c.fillMode) << c.keys;
    EXPECT_EQ(graphics::TheDrawingSettings().shadingLaw, c.law) << c.keys;
    EXPECT_EQ(platform::Raster().FrameBufferOn, c.buffered) << c.keys;
  }
  // The shading item says what its key will do.
  EXPECT_EQ(base::Cp866ToUtf8(Item(6).text), "Закраска   (Ctrl-Q)");
  graphics::TheDrawingSettings().fillMode = 0;
  Run("6q");
  EXPECT_EQ(base::Cp866ToUtf8(Item(6).text), "Убрать закраску   (Ctrl-Q)");
}

// Ctrl-Q is the view keys' own: it switches the shading and redraws the
// house inside the menu, which stays open.
TEST_F(HouseViewMenuTest, CtrlQSwitchesShadingInsideTheMenu) {
  RecordOutputs();
  EXPECT_EQ(Run("{Ctrl-Q}q"), 'q');
  EXPECT_EQ(graphics::TheDrawingSettings().fillMode, 1);
  EXPECT_EQ(pictures, 1);
  int faces = 0;
  for (const auto& o : outputs) {
    for (const auto& line : o.list.lines) faces += line.type == graphics::kLineQuad ? 1 : 0;
  }
  EXPECT_GT(faces, 0) << "the redraw shows the logs shaded";
  outputs.clear();
  EXPECT_EQ(Run("{Ctrl-Q}q"), 'q');
  EXPECT_EQ(graphics::TheDrawingSettings().fillMode, 0);
  for (const auto& o : outputs) {
    for (const auto& line : o.list.lines) EXPECT_NE(line.type, graphics::kLineQuad);
  }
}

TEST_F(HouseViewMenuTest, ShownWallTakesThePickedWallOrAllWallsOrStaysWhenGivenUp) {
  drawings::PickShownWall = StubPicker;
  struct Case {
    int before;
    int fillBefore;
    int result;
    unsigned char key;
    int after;
    int fillAfter;
  };
  const std::vector<Case> cases = {
      {0, 1, 3, 'W', 3, 0},   // a new wall switches shading off
      {3, 1, 3, 'W', 3, 1},   // the same wall keeps it
      {3, 1, -1, ']', 0, 1},  // "]": all walls
      {2, 1, -2, 27, 2, 1},   // given up
      {2, 1, -1, 'J', 2, 1},  // another key
      {2, 1, 9, 'W', 2, 1},   // no wall 9 in this house
  };
  for (const Case& c : cases) {
    Project().shownWall = c.before;
    graphics::TheDrawingSettings().fillMode = c.fillBefore;
    pickResult = c.result;
    pickKey = c.key;
    picks = 0;
    pictures = 0;
    EXPECT_EQ(Run("5q"), 'q');
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(Project().shownWall, c.after) << c.result;
    EXPECT_EQ(graphics::TheDrawingSettings().fillMode, c.fillAfter) << c.result;
  }
  EXPECT_EQ(ui::TheMenuState().panelLines[0],
            base::ToCp866(" Изображать стену  ( ] - все); Show wall  ( ] - all);"
                          " Poka~z ~scian~e ( ] - wszystkie)"));
}

// The default picker runs the cursor from the kept cursor point, lying on
// wall 3 (y = 37) in the plan.
TEST_F(HouseViewMenuTest, DefaultPickerTakesTheWallNearestToTheCursor) {
  PlanView(1.0f);
  graphics::TheViewState().workingPlane.cursorPoint = {300.0f, 40.0f, 0.0f};
  Run("5wq");
  EXPECT_EQ(Project().shownWall, 3);
  graphics::TheViewState().workingPlane.cursorPoint = {30.0f, 200.0f, 0.0f};
  Run("5{Space}q");
  EXPECT_EQ(Project().shownWall, 1);
  Run("5{Esc}q");
  EXPECT_EQ(Project().shownWall, 1);
  Run("5]q");
  EXPECT_EQ(Project().shownWall, 0);
}

TEST_F(HouseViewMenuTest, LogColourStaysFixedWhateverIsTypedInAnyLanguage) {
  const int fixed = drawings::TheHouseSettings().LogColour;
  // Russian shows the colour only; English and Polish take a typed value.
  const struct {
    int language;
    const char* keys;
  } cases[] = {
      {base::kRussian, "7q"},          {base::kEnglish, "75{Enter}q"},
      {base::kEnglish, "720{Enter}q"}, {base::kPolish, "75{Enter}q"},
      {base::kPolish, "71{Enter}q"},
  };
  for (const auto& [language, keys] : cases) {
    base::Language() = language;
    pictures = 0;
    Run(keys);
    EXPECT_EQ(drawings::TheHouseSettings().LogColour, fixed) << language << " " << keys;
    EXPECT_EQ(pictures, 1) << language << " " << keys;
    const std::string& shown = Item(7).valueText;
    EXPECT_EQ(shown.substr(shown.size() - 4), "   9") << language << " " << keys;
  }
}

}  // namespace
