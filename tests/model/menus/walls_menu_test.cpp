// The walls menu and the wall editor driven by keys: walls between picked
// nodes (same node with its family question, reversed picks, slanted walls
// in the picked order), the course count kept only with a made wall, the
// wall limit, deleting walls, the project options, and the editor's tiers,
// gable steps, family and log ends.
#include "model/menus/walls_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/language.h"
#include "graphics/cursor_input.h"
#include "model/menus/main_menu.h"
#include "model/menus/plan_fixture.h"
#include "model/menus/wall_editor.h"
#include "model/wall_edits.h"
#include "ui/menu_state.h"

namespace {

using kelmira::test_support::PlanTest;
namespace t = kelmira::test_support;

// A 3 × 3 grid at 0, 300, 600 both ways; the cursor's step is one grid cell.
class WallsMenuTest : public PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    Grid({0.0f, 300.0f, 600.0f}, {0.0f, 300.0f, 600.0f});
    graphics::SetCursorStep(300.0f);
  }
};

TEST_F(WallsMenuTest, WallAlongOneAxisRunsFromTheSmallerIndexWhateverThePickOrder) {
  model::Project& p = model::TheProject();
  CursorAt(600.0f, 0.0f);
  // Start node X 3 / Y 1, end node X 1 / Y 1; 10 courses.
  EXPECT_EQ(Run(model::WallsMenu, "1J{Left}{Left}J10{Enter}{Esc}{Esc}"), 27);
  ASSERT_EQ(p.nWalls, 1);
  const model::Wall& w = p.walls[1];
  EXPECT_EQ(w.family, 2);
  EXPECT_EQ(w.yFrom, 1);
  EXPECT_EQ(w.yTo, 1);
  EXPECT_EQ(w.xFrom, 1);
  EXPECT_EQ(w.xTo, 3);
  EXPECT_EQ(w.tiers[1].upperCourse, 10);
  EXPECT_EQ(p.settings.firstTierCourses, 10);
  EXPECT_EQ(p.nLogs, 10);
  // On one X axis, picked downwards.
  CursorAt(300.0f, 600.0f);
  Run(model::WallsMenu, "1J{Down}{Down}J{Enter}{Esc}{Esc}");
  ASSERT_EQ(p.nWalls, 2);
  EXPECT_EQ(p.walls[2].family, 1);
  EXPECT_EQ(p.walls[2].xFrom, 2);
  EXPECT_EQ(p.walls[2].yFrom, 1);
  EXPECT_EQ(p.walls[2].yTo, 3);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(WallsMenuTest, SameNodeAndSlantedWallsAskForTheFamily) {
  model::Project& p = model::TheProject();
  CursorAt(300.0f, 300.0f);
  // Node 5 twice, family 1: a zero-length wall whose logs run along Y.
  Run(model::WallsMenu, "1JJ4{Enter}1{Esc}{Esc}");
  ASSERT_EQ(p.nWalls, 1);
  EXPECT_EQ(p.walls[1].family, 1);
  EXPECT_EQ(p.walls[1].xFrom, 2);
  EXPECT_EQ(p.walls[1].yFrom, 2);
  EXPECT_EQ(p.walls[1].yTo, 2);
  ASSERT_GT(p.nLogs, 0);
  EXPECT_EQ(p.logs[1].dirY, 1.0f);
  // Slanted, from X 3 / Y 1 to X 1 / Y 3, family 2: kept in the picked order.
  CursorAt(600.0f, 0.0f);
  Run(model::WallsMenu, "1J{Left}{Left}{Up}{Up}J{Enter}2{Esc}{Esc}");
  ASSERT_EQ(p.nWalls, 2);
  const model::Wall& w = p.walls[2];
  EXPECT_EQ(w.family, 2);
  EXPECT_EQ(w.xFrom, 3);
  EXPECT_EQ(w.xTo, 1);
  EXPECT_EQ(w.yFrom, 1);
  EXPECT_EQ(w.yTo, 3);
}

TEST_F(WallsMenuTest, AnyOtherAnswerMakesNoWallAndKeepsTheCourseCount) {
  model::Project& p = model::TheProject();
  const int courses = p.settings.firstTierCourses;
  CursorAt(300.0f, 300.0f);
  Run(model::WallsMenu, "1JJ5{Enter}x{Esc}");
  CursorAt(600.0f, 0.0f);
  Run(model::WallsMenu, "1J{Left}{Up}J5{Enter}3{Esc}");
  // Cancelled course entry, given-up end pick.
  Run(model::WallsMenu, "1JJ{Esc}{Esc}");
  Run(model::WallsMenu, "1J{Esc}{Esc}");
  EXPECT_EQ(p.nWalls, 0);
  EXPECT_EQ(p.settings.firstTierCourses, courses);
}

TEST_F(WallsMenuTest, HundredthWallIsTheLast) {
  model::Project& p = model::TheProject();
  while (p.nWalls < model::kMaxWalls) model::AddAxisWall(p, 1, 1, 1, 2);
  CursorAt(300.0f, 300.0f);
  // The refusal takes the next key ("J") and nothing is picked.
  Run(model::WallsMenu, "1J{Esc}");
  EXPECT_EQ(p.nWalls, model::kMaxWalls);
}

TEST_F(WallsMenuTest, DeletedWallMovesTheLaterOnesDown) {
  model::Project& p = model::TheProject();
  model::AddAxisWall(p, 1, 1, 1, 3);
  model::AddAxisWall(p, 1, 3, 1, 3);
  p.walls[2].sectionWidth = 20.0f;
  model::GenerateLogs(p);
  CursorAt(10.0f, 200.0f);
  Run(model::WallsMenu, "3WN{Esc}");
  EXPECT_EQ(p.nWalls, 2);
  Run(model::WallsMenu, "3WY{Esc}");
  ASSERT_EQ(p.nWalls, 1);
  EXPECT_EQ(p.walls[1].sectionWidth, 20.0f);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(WallsMenuTest, ProjectOptionsSwitchAndTwoSwitchesRestoreThem) {
  model::Project& p = model::TheProject();
  const model::ProjectSettings before = p.settings;
  Run(model::WallsMenu, "6{Esc}");
  EXPECT_EQ(p.settings.lowerFamily, 3 - before.lowerFamily);
  Run(model::WallsMenu, "6789{Esc}");
  EXPECT_EQ(p.settings.lowerFamily, before.lowerFamily);
  EXPECT_EQ(p.settings.halfBottomLog, 1 - before.halfBottomLog);
  EXPECT_EQ(p.settings.halfTopLog, 1 - before.halfTopLog);
  EXPECT_EQ(p.settings.notchMode, 1);
  Run(model::WallsMenu, "99{Esc}");
  EXPECT_EQ(p.settings.notchMode, 0);
}

// A wall with tiers of courses 1–10 and 11–14, edited with the editor.
class WallEditorTest : public WallsMenuTest {
 protected:
  void SetUp() override {
    WallsMenuTest::SetUp();
    model::Project& p = model::TheProject();
    p.settings.firstTierCourses = 10;
    model::AddAxisWall(p, 1, 1, 1, 3);
    model::Tier second = p.walls[1].tiers[1];
    second.lowerCourse = 11;
    second.upperCourse = 14;
    second.startProjection = 20.0f;
    model::AddTier(p, 1, second);
    model::GenerateLogs(p);
  }

  static model::Wall& Edited() { return model::TheProject().walls[1]; }
  unsigned char Edit(const std::string& keys) {
    return Run([](unsigned char& k) { model::WallEditor(1, k); }, keys);
  }
};

TEST_F(WallEditorTest, TierThreeOfANewRowIsCourse15Alone) {
  EXPECT_EQ(Edit("13{Enter}Y{Esc}"), 27);
  ASSERT_EQ(Edited().nTiers, 3);
  EXPECT_EQ(Edited().tiers[3].lowerCourse, 15);
  EXPECT_EQ(Edited().tiers[3].upperCourse, 15);
  EXPECT_EQ(Edited().tiers[3].startProjection, 7.0f);
  EXPECT_EQ(model::TheProject().walls[1].lastCourse, 15);
  // The new tier is the current one: its upper course is edited next.
  Edit("14{Enter}Y318{Enter}{Esc}");
  EXPECT_EQ(Edited().tiers[4].upperCourse, 18);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(WallEditorTest, DeclinedNewTierLeavesTheCurrentTierAsItWas) {
  // Current tier 2 on entry; the declined tier 5 leaves it current.
  Edit("15{Enter}N220{Enter}{Esc}");
  EXPECT_EQ(Edited().nTiers, 2);
  EXPECT_EQ(Edited().tiers[2].lowerCourse, 20);
  EXPECT_EQ(Edited().tiers[1].lowerCourse, 1);
  // A negative number is refused (the message takes a key).
  Edit("1-1{Enter} 221{Enter}{Esc}");
  EXPECT_EQ(Edited().tiers[2].lowerCourse, 21);
}

TEST_F(WallEditorTest, TierDeletionMovesTheUpperTiersDownAndKeepsTheLast) {
  // Tier 3 added in the same editing, then tier 1 deleted.
  Edit("13{Enter}Y10{Enter}1{Enter}Y{Esc}");
  ASSERT_EQ(Edited().nTiers, 2);
  EXPECT_EQ(Edited().tiers[1].lowerCourse, 11);
  EXPECT_EQ(Edited().tiers[1].startProjection, 20.0f);
  EXPECT_EQ(Edited().tiers[2].lowerCourse, 15);
  // A number outside the table, and the wall's last tier, are refused.
  Edit("10{Enter}7{Enter} {Esc}");
  EXPECT_EQ(Edited().nTiers, 2);
  Edit("10{Enter}2{Enter}Y{Esc}");
  ASSERT_EQ(Edited().nTiers, 1);
  Edit("10{Enter}1{Enter} {Esc}");
  EXPECT_EQ(Edited().nTiers, 1);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(WallEditorTest, ThirtyThirdTierIsRefused) {
  while (Edited().nTiers < model::kMaxTiers) model::AppendTier(model::TheProject(), 1);
  Edit("140{Enter}Y {Esc}");
  EXPECT_EQ(Edited().nTiers, model::kMaxTiers);
}

TEST_F(WallEditorTest, ValuesGableStepsFamilyAndLogEndsOfTheCurrentTier) {
  Edit("11{Enter}33{Enter}412.5{Enter}5-3{Enter}{Esc}");
  const model::Tier& t = Edited().tiers[1];
  EXPECT_EQ(t.upperCourse, 3);
  EXPECT_EQ(t.startProjection, 12.5f);
  EXPECT_EQ(t.endProjectionAtEnd, -3.0f);
  // Gable: key 1 both, then 3 the end alone.
  Edit("11{Enter}61-7{Enter}3-9{Enter}{Esc}{Esc}");
  EXPECT_EQ(t.startGableStep, -7.0f);
  EXPECT_EQ(t.endGableStep, -9.0f);
  // Family 1 ↔ 2.
  Edit("7{Esc}");
  EXPECT_EQ(Edited().family, 2);
  Edit("7{Esc}");
  EXPECT_EQ(Edited().family, 1);
  // "Нижние начало" three times comes back; "Верхние конец" once is 1.
  Edit("11{Enter}8333{Esc}{Esc}");
  EXPECT_EQ(t.logEnds[model::kBottomStart], 0);
  Edit("11{Enter}84{Esc}{Esc}");
  EXPECT_EQ(t.logEnds[model::kTopEnd], 1);
  EXPECT_TRUE(LogsAreCurrent());
}

// A typed course or length outside what the project file reader accepts is
// refused with the range on the panel and the old value kept; a value on the
// range's bound is taken. "1e10" reads as 1: the "e" ends the number.
TEST_F(WallEditorTest, TypedValuesOutsideTheirRangesAreRefused) {
  base::Language() = base::kEnglish;
  struct Case {
    const char* keys;  // after tier 1 is chosen
    int model::Tier::*course;
    float model::Tier::*length;
    float expected;
    const char* refusal;  // nullptr: accepted
  };
  using T = model::Tier;
  const Case cases[] = {
      {"2-2147483648{Enter} ", &T::lowerCourse, nullptr, 1, " Value outside -999 .. 999"},
      {"310000000000{Enter} ", &T::upperCourse, nullptr, 10, " Value outside -999 .. 999"},
      {"3999.6{Enter} ", &T::upperCourse, nullptr, 10, " Value outside -999 .. 999"},
      {"410000.5{Enter} ", nullptr, &T::startProjection, 7, " Value outside -10000 .. 10000"},
      {"5-1e38{Enter}", nullptr, &T::endProjectionAtEnd, -1, nullptr},
      {"61-20000{Enter} {Esc}", nullptr, &T::startGableStep, 0, " Value outside -10000 .. 10000"},
      {"31e10{Enter}", &T::upperCourse, nullptr, 1, nullptr},
      {"2-999{Enter}", &T::lowerCourse, nullptr, -999, nullptr},
      {"410000{Enter}", nullptr, &T::startProjection, 10000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Edit(std::string("11{Enter}") + c.keys + "{Esc}");
    const model::Tier& t = Edited().tiers[1];
    const float value = c.course ? static_cast<float>(t.*c.course) : t.*c.length;
    EXPECT_EQ(value, c.expected);
    if (c.refusal) {
      EXPECT_EQ(PanelLine(0), c.refusal);
    }
    EXPECT_TRUE(LogsAreCurrent());
  }
}

TEST_F(WallEditorTest, ChangeRunsTheEditorAndLeavesWithItsKey) {
  CursorAt(10.0f, 200.0f);
  // Esc from the editor shows the walls menu again.
  EXPECT_EQ(Run(model::WallsMenu, "2W13{Enter}Y{Esc}{Esc}"), 27);
  EXPECT_EQ(Edited().nTiers, 3);
  // A hot key from the editor leaves the walls menu with it.
  EXPECT_EQ(Run(model::WallsMenu, "2Wq"), 'q');
}

}  // namespace

namespace {

TEST_F(WallsMenuTest, MainMenuHeadingShowsTheNewLogCountAtOnce) {
  CursorAt(300.0f, 300.0f);
  // From the main menu: walls, create one wall on node 5 with 6 courses.
  Keys("21JJ6{Enter}1{Esc}{Esc}{Esc}");
  unsigned char key = ']';
  model::MainMenu(key);
  EXPECT_TRUE(AllKeysRead());
  ASSERT_EQ(model::TheProject().nLogs, 6);
  EXPECT_EQ(std::stoi(ui::TheMenuState().items[0].valueText), 6);
  EXPECT_EQ(shownMenus.back(), t::kMainTitle);
}

}  // namespace
