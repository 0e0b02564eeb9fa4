// The data inspection driven by keys: a node's axes and a typed new X that
// moves the walls on it, an axis display, a log's title and values, the
// opening, dowel and beam editors, and which keys pick again and which leave.
#include "model/menus/data_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "model/menus/plan_fixture.h"
#include "model/table_additions.h"
#include "ui/menu_state.h"

namespace {

using kelmira::test_support::PlanTest;
namespace t = kelmira::test_support;

// X axes 0 and 600, Y axes 0, 300, 600; a wall on X axis 2.
class DataMenuTest : public PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    model::Project& p = Grid({0.0f, 600.0f}, {0.0f, 300.0f, 600.0f});
    model::AddAxisWall(p, 1, 2, 1, 3);
    model::GenerateLogs(p);
  }
};

TEST_F(DataMenuTest, NodeFiveOfThreeYAxesShowsAndMovesXAxisTwo) {
  model::Project& p = model::TheProject();
  CursorAt(590.0f, 310.0f);
  EXPECT_EQ(Run(model::DataMenu, "J1650{Enter}{Esc}{Esc}"), 27);
  ASSERT_GE(shownMenus.size(), 1u);
  EXPECT_EQ(shownMenus[0], "W~eze~l    5");
  EXPECT_EQ(p.xAxes[2].position, 650.0f);
  EXPECT_EQ(p.xAxes[1].position, 0.0f);
  // The wall standing on it moved with it.
  EXPECT_FLOAT_EQ(p.logs[1].x, 650.0f);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(DataMenuTest, AxisDisplayEditsItsPosition) {
  model::Project& p = model::TheProject();
  CursorAt(200.0f, 305.0f);  // Y axis 2
  Run(model::DataMenu, "I1350{Enter}{Esc}{Esc}");
  EXPECT_EQ(shownMenus[0], "O~s ~sciany    2");
  EXPECT_EQ(p.yAxes[2].position, 350.0f);
}

TEST_F(DataMenuTest, LogShowsItsValuesAndAnyKeyPicksAgainOrLeaves) {
  const model::Project& p = model::TheProject();
  CursorAt(595.0f, 200.0f);
  // Enter picks again; the key after the second log leaves with it.
  EXPECT_EQ(Run(model::DataMenu, "H{Enter}Hx"), 'x');
  ASSERT_EQ(shownMenus.size(), 2u);
  EXPECT_EQ(shownMenus[0].rfind("Bal ", 0), 0u) << shownMenus[0];
  const int shown = p.walls[1].lastCourse;  // the top course is drawn last
  const auto value = [](int item) {
    const std::string& text = ui::TheMenuState().items[static_cast<std::size_t>(item)].valueText;
    return std::stof(text);
  };
  EXPECT_EQ(value(9), static_cast<float>(shown));
  EXPECT_EQ(value(7), 1.0f);
  EXPECT_EQ(value(1), p.walls[1].sectionWidth);
  EXPECT_EQ(value(4), 600.0f);
}

TEST_F(DataMenuTest, OpeningOpensItsEditor) {
  model::Project& p = model::TheProject();
  // A window of 100 × 100 at 200 along the wall on X axis 2.
  model::AddOpeningType(p, 100.0f, 100.0f, "Okno");
  model::AddOpening(p, 1, {.offset = 200.0f, .sillHeight = 50.0f, .openingKind = 1});
  model::GenerateLogs(p);
  CursorAt(600.0f, 250.0f);
  // Its sill typed over in the editor; Esc picks again, Esc leaves.
  EXPECT_EQ(Run(model::DataMenu, "Q980{Enter}{Esc}{Esc}"), 27);
  ASSERT_FALSE(shownMenus.empty());
  EXPECT_EQ(shownMenus[0].rfind("Otw~or", 0), 0u) << shownMenus[0];
  EXPECT_EQ(p.walls[1].openings[1].sillHeight, 80.0f);
}

TEST_F(DataMenuTest, DowelAndBeamOpenTheirEditors) {
  model::Project& p = model::TheProject();
  model::AddDowel(p, 1, {.offset = 250.0f, .bottomHeight = 14.0f, .topHeight = 70.0f});
  model::AddBeam(
      p, {.direction = 1, .fixedCoordinate = 300.0f, .height = 200.0f, .axis1 = 1, .axis2 = 3});
  model::GenerateLogs(p);
  // The dowel's offset typed over; Enter picks again. The beam's height
  // typed over; a letter ends its editor and leaves the inspection with it.
  CursorAt(450.0f, 250.0f);
  EXPECT_EQ(Run(model::DataMenu, "N3120{Enter}{Enter}L4250{Enter}q"), 'q');
  ASSERT_EQ(shownMenus.size(), 4u);
  EXPECT_EQ(shownMenus[0], "Tybel");
  EXPECT_EQ(shownMenus[2], "Belka");
  EXPECT_EQ(p.walls[1].dowels[1].offset, 120.0f);
  EXPECT_EQ(p.beams[1].height, 250.0f);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(DataMenuTest, EscAtThePickReturnsToTheCaller) {
  EXPECT_EQ(Run(model::DataMenu, "{Esc}"), 27);
  EXPECT_TRUE(shownMenus.empty());
  EXPECT_EQ(PanelLine(0), " Dane");
}

}  // namespace
