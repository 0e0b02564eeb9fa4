// The sheet commands reached from the main menu: the blank count of item 9
// after a cutting plan, the plan's menu figures and its refused blank length,
// a development wall number outside the walls refused with nothing changed,
// and a .TBB name that cannot be written reported in the panel.
#include <gtest/gtest.h>

#include <string>

#include "drawings/cutting_plan.h"
#include "drawings/log_tables.h"
#include "drawings/sheet_state.h"
#include "drawings/wall_developments.h"
#include "model/main_menu.h"
#include "model/menu_fixture.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/startup.h"
#include "support/temp_directory.h"
#include "ui/code_pages.h"
#include "ui/language.h"
#include "ui/menu_state.h"

namespace {

using kelmira::test_support::MenuTest;
using kelmira::test_support::TempDirectory;

class SheetMenus : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    drawings::ResetSheetState();
    model::TheOutputSettings() = model::OutputSettings{};
  }
  void TearDown() override {
    drawings::ResetSheetState();
    model::TheOutputSettings() = model::OutputSettings{};
    MenuTest::TearDown();
  }

  static unsigned char RunMainMenu(unsigned char key) {
    model::MainMenu(key);
    return key;
  }

  static std::string ValueOf(int item) {
    const std::string& value = ui::TheMenuState().items[static_cast<std::size_t>(item)].valueText;
    return value.substr(value.find_first_not_of(' '));
  }
};

TEST_F(SheetMenus, MainMenuShowsTheBlanksOfTheLastPlan) {
  Keys("9{Esc}{Esc}");
  EXPECT_EQ(RunMainMenu(']'), 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(drawings::BlankCount(), 54);
  EXPECT_EQ(ui::TheMenuState().items[9].text, "Detale");
  EXPECT_EQ(ValueOf(9), "54");
}

// The gap edited to 0 packs tighter; a blank length of 0 is refused with a
// message and keeps the plan; every log of the default house is planned.
TEST_F(SheetMenus, CuttingPlanFiguresFollowItsParameters) {
  Keys(
      "80{Enter}"   // gap 0
      "10{Enter} "  // blank length 0: refused, a key
      "{Esc}");
  unsigned char key = '9';
  drawings::CuttingPlanCommand(key);
  EXPECT_EQ(key, 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(model::TheOutputSettings().BlankGap, 0.0f);
  EXPECT_EQ(model::TheOutputSettings().BlankLength, 600.0f);
  const drawings::CuttingPlanFigures& f = drawings::TheCuttingPlanFigures();
  EXPECT_LE(f.BlankCount, 54);
  EXPECT_EQ(f.LongLogCount, 0);
  EXPECT_LE(f.MaxBlankUse, 600.0f);
  EXPECT_EQ(ui::Cp866ToUtf8(ui::TheMenuState().items[1].text), "D~l.Surowca");
  EXPECT_EQ(ValueOf(1), "600.0");
  EXPECT_EQ(ValueOf(8), "0.00");
  const model::Project& project = model::TheProject();
  for (int i = 1; i <= project.nLogs; ++i) EXPECT_GE(project.logs[i].blankNumber, 1) << i;
}

// A course range leaves the beams and the other courses out; "from" set to
// 0 clears "to" and plans every log again.
TEST_F(SheetMenus, CourseRangeAndItsReset) {
  Keys("23{Enter}5{Enter}{Esc}");
  unsigned char key = '9';
  drawings::CuttingPlanCommand(key);
  const model::Project& project = model::TheProject();
  for (int i = 1; i <= project.nLogs; ++i) {
    const model::Log& log = project.logs[i];
    const bool inRange = log.course >= 3 && log.course <= 5;
    EXPECT_EQ(log.blankNumber >= 1, inRange) << i;
    if (!inRange) {
      EXPECT_EQ(log.blankNumber, -1) << i;
    }
  }
  EXPECT_EQ(ui::TheMenuState().items[2].text, "Wie~nce od 3 do 5");

  Keys("20{Enter}{Enter}{Esc}");
  drawings::CuttingPlanCommand(key);
  EXPECT_EQ(drawings::TheSheetState().PlanToCourse, 0);
  EXPECT_EQ(ui::TheMenuState().items[2].text, "Wie~nce od 0 do 0");
  for (int i = 1; i <= project.nLogs; ++i) EXPECT_GE(project.logs[i].blankNumber, 1) << i;
}

TEST_F(SheetMenus, DevelopmentWallNumberOutsideTheWallsIsRefused) {
  const int walls = model::TheProject().nWalls;
  ASSERT_GT(walls, 1);
  // Next wall (place 2), then a number past the last wall: refused, a key.
  Keys("41" + std::to_string(walls + 1) + "{Enter} {Esc}");
  unsigned char key = '7';
  drawings::WallDevelopmentsCommand(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(drawings::TheSheetState().developmentPosition, 2);
  EXPECT_EQ(PanelLine(0), "Nie ma ~sciany o tym numerze");
}

// Scale 0.35, then two points typed 35 sheet units apart: 100 cm of the wall.
TEST_F(SheetMenus, DevelopmentDistanceInCentimetresOfTheWall) {
  Keys("20.35{Enter}6G10{Enter}20{Enter}0{Enter}G45{Enter}20{Enter}0{Enter} {Esc}");
  unsigned char key = '7';
  drawings::WallDevelopmentsCommand(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(model::TheOutputSettings().DevScale, 0.35f);
  EXPECT_EQ(PanelLine(0), " Odleg~lo~s~c  100.000 X 100.000 Y   0.000 Z   0.000");
}

TEST_F(SheetMenus, UnwritableLogPositionFileIsReported) {
  TempDirectory dir;
  const std::string name = dir.Path("missing/DOMEK");
  model::TheProgramState().projectName.clear();
  Keys("6" + name + "{Enter} {Esc}");
  unsigned char key = '8';
  drawings::LogTablesCommand(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(PanelLine(0), "Plik nie zosta~l zapisany:");
  EXPECT_NE(ui::TheMenuState().panelLines[1].find("missing/DOMEK.TBB"), std::string::npos);
  EXPECT_EQ(dir.Listing(), "");
}

}  // namespace
