// The dowels submenu driven by keys: dowels created in a wall's plane from two
// points (heights in either order, several around one base point, a new base
// point after giving up), the wall's plane, steps and shown wall given back,
// changing a dowel with "]" keeping its heights, a dowel of another wall
// refused, deletion, the 200-dowel limit, and how its keys leave the walls
// menu.
#include "model/menus/dowels_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/language.h"
#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "model/dowel_edits.h"
#include "model/menus/beams_menu.h"
#include "model/menus/house_plan_fixture.h"
#include "model/menus/wall_plane.h"
#include "model/menus/walls_menu.h"

namespace {

using kelmira::test_support::HousePlanTest;
using kelmira::test_support::TypedPoint;
namespace t = kelmira::test_support;

// X axes 0, 300, 600 and Y axes 0, 300, 600; wall 1 on X axis 2 from Y axis 1
// to Y axis 3 (its start point at y = 0), wall 2 on X axis 3.
class DowelsMenuTest : public HousePlanTest {
 protected:
  void SetUp() override {
    HousePlanTest::SetUp();
    model::Project& p = Grid({0.0f, 300.0f, 600.0f}, {0.0f, 300.0f, 600.0f});
    model::AddAxisWall(p, 1, 2, 1, 3);
    model::AddAxisWall(p, 1, 3, 1, 3);
    model::GenerateLogs(p);
    graphics::SetCursorStep(10.0f);
  }

  static const model::Wall& Wall(int w) { return model::TheProject().walls[w]; }
};

TEST_F(DowelsMenuTest, CreatedDowelStoresItsHeightsLowerFirstAndGivesThePlaneBack) {
  const graphics::WorkingPlane before = graphics::TheViewState().workingPlane;
  CursorAt(300.0f, 150.0f);
  // Wall 1, base point, the step kept, a dowel from 100 down to 20, a second
  // one upwards; Esc at the next start asks for a base point again, Esc there
  // ends the command, Esc leaves the submenu.
  const unsigned char key = Run(
      model::DowelsMenu, "1W" + TypedPoint(300, 100, 0) + "{Enter}" + TypedPoint(300, 150, 100) +
                             TypedPoint(300, 150, 20) + TypedPoint(300, 420, 28) +
                             TypedPoint(300, 420, 126) + "{Esc}{Esc}{Esc}");
  EXPECT_EQ(key, 27);
  ASSERT_EQ(Wall(1).nDowels, 2);
  EXPECT_EQ(Wall(1).dowels[1].offset, 150.0f);
  EXPECT_EQ(Wall(1).dowels[1].bottomHeight, 20.0f);
  EXPECT_EQ(Wall(1).dowels[1].topHeight, 100.0f);
  EXPECT_EQ(Wall(1).dowels[2].offset, 420.0f);
  EXPECT_EQ(Wall(1).dowels[2].bottomHeight, 28.0f);
  EXPECT_EQ(Wall(1).dowels[2].topHeight, 126.0f);
  EXPECT_EQ(Wall(2).nDowels, 0);
  // The logs carry the holes; the plan's plane, steps and all walls are back.
  EXPECT_TRUE(LogsAreCurrent());
  int holes = 0;
  const model::Project& p = model::TheProject();
  for (int i = 1; i <= p.nLogs; ++i) holes += p.logs[i].nDowelHoles;
  EXPECT_EQ(holes, 6 + 8);  // courses at 28 … 98 and 28 … 126
  EXPECT_FALSE(model::InWallPlane());
  EXPECT_EQ(p.shownWall, 0);
  const graphics::WorkingPlane& after = graphics::TheViewState().workingPlane;
  EXPECT_EQ(after.e3.z, before.e3.z);
  EXPECT_EQ(after.origin.x, before.origin.x);
  EXPECT_EQ(graphics::TheCursorState().stepY, 10.0f);
}

TEST_F(DowelsMenuTest, GivingUpTheEndPointStoresNothingAndAsksForABasePointAgain) {
  CursorAt(300.0f, 150.0f);
  Run(model::DowelsMenu, "1W" + TypedPoint(300, 0, 0) + "{Enter}" + TypedPoint(300, 150, 100) +
                             "[" + TypedPoint(300, 0, 0) + "{Enter}" + TypedPoint(300, 200, 14) +
                             TypedPoint(300, 200, 42) + "{Esc}{Esc}{Esc}");
  ASSERT_EQ(Wall(1).nDowels, 1);
  EXPECT_EQ(Wall(1).dowels[1].offset, 200.0f);
}

TEST_F(DowelsMenuTest, TypedStepRunsAlongTheWallAndTheVerticalStepUpwards) {
  CursorAt(300.0f, 150.0f);
  // Base point at y = 100 with step 25: Right from 150 snaps to 175 on the
  // base point's grid; Up three times climbs three vertical steps of 14.
  Run(model::DowelsMenu,
      "1W" + TypedPoint(300, 100, 0) + "25{Enter}{Right} {Up}{Up}{Up} {Esc}{Esc}{Esc}");
  ASSERT_EQ(Wall(1).nDowels, 1);
  EXPECT_EQ(Wall(1).dowels[1].offset, 175.0f);
  EXPECT_EQ(Wall(1).dowels[1].bottomHeight, 0.0f);
  EXPECT_EQ(Wall(1).dowels[1].topHeight, 42.0f);
  // Leaving the plane gives the plan's steps back.
  EXPECT_EQ(graphics::TheCursorState().stepX, 10.0f);
}

// Wall 1 with one dowel at offset 50 from 20 to 100, wall 2 with one at 500.
class DowelChangeTest : public DowelsMenuTest {
 protected:
  void SetUp() override {
    DowelsMenuTest::SetUp();
    model::Project& p = model::TheProject();
    model::AddDowel(p, 1, {50.0f, 20.0f, 100.0f});
    model::AddDowel(p, 2, {500.0f, 0.0f, 100.0f});
    model::GenerateLogs(p);
  }
};

TEST_F(DowelChangeTest, BracketAtTheEndPointKeepsTheHeights) {
  CursorAt(300.0f, 60.0f);
  Run(model::DowelsMenu, "2WN{Enter}" + TypedPoint(300, 200, 0) + "]{Esc}{Esc}");
  EXPECT_EQ(Wall(1).dowels[1].offset, 200.0f);
  EXPECT_EQ(Wall(1).dowels[1].bottomHeight, 20.0f);
  EXPECT_EQ(Wall(1).dowels[1].topHeight, 100.0f);
  // With a second point the heights follow, lower first.
  CursorAt(300.0f, 210.0f);
  Run(model::DowelsMenu,
      "2WN{Enter}" + TypedPoint(300, 250, 70) + TypedPoint(300, 250, 14) + "{Esc}{Esc}");
  EXPECT_EQ(Wall(1).dowels[1].offset, 250.0f);
  EXPECT_EQ(Wall(1).dowels[1].bottomHeight, 14.0f);
  EXPECT_EQ(Wall(1).dowels[1].topHeight, 70.0f);
  EXPECT_TRUE(LogsAreCurrent());
  EXPECT_FALSE(model::InWallPlane());
  EXPECT_EQ(model::TheProject().shownWall, 0);
}

TEST_F(DowelChangeTest, EscAtTheEndPointChangesNothing) {
  CursorAt(300.0f, 60.0f);
  Run(model::DowelsMenu, "2WN{Enter}" + TypedPoint(300, 200, 0) + "{Esc}{Esc}");
  EXPECT_EQ(Wall(1).dowels[1].offset, 50.0f);
  EXPECT_FALSE(model::InWallPlane());
}

TEST_F(DowelChangeTest, ADowelOfAnotherWallIsRefused) {
  // Wall 1 is picked; the dowel nearest to the cursor is wall 2's (y = 500).
  // Its refusal takes a key, and the next dowel pick, given typed
  // coordinates instead of a dowel, ends the command.
  model::TheProject().walls[1].dowels[1].offset = 20.0f;
  CursorAt(300.0f, 480.0f);
  EXPECT_EQ(Run(model::DowelsMenu, "2WN " + TypedPoint(300, 200, 0) + "]"), ']');
  EXPECT_EQ(Wall(1).dowels[1].offset, 20.0f);
  EXPECT_EQ(Wall(2).dowels[1].offset, 500.0f);
  EXPECT_EQ(Wall(2).dowels[1].bottomHeight, 0.0f);
  EXPECT_FALSE(model::InWallPlane());
}

TEST_F(DowelChangeTest, DeletionAsksAndOnlyYesDeletes) {
  model::Project& p = model::TheProject();
  model::AddDowel(p, 1, {250.0f, 0.0f, 50.0f});
  CursorAt(300.0f, 60.0f, 20.0f);
  // "n" keeps the dowel and shows the submenu again; "y" deletes it and the
  // next pick is given up.
  Run(model::DowelsMenu, "3Nn3Ny{Esc}{Esc}");
  ASSERT_EQ(Wall(1).nDowels, 1);
  EXPECT_EQ(Wall(1).dowels[1].offset, 250.0f);
  EXPECT_EQ(Wall(2).nDowels, 1);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(DowelsMenuTest, AFullWallTakesNoMoreDowels) {
  model::Project& p = model::TheProject();
  for (int i = 1; i <= model::kMaxDowels; ++i) model::AddDowel(p, 1, {1.0f * i, 0.0f, 50.0f});
  CursorAt(300.0f, 150.0f);
  base::Language() = base::kEnglish;
  Run(model::DowelsMenu, "1W {Esc}");
  EXPECT_EQ(PanelLine(0), " No more than 200 dowels in a wall");
  EXPECT_EQ(Wall(1).nDowels, model::kMaxDowels);
  EXPECT_FALSE(model::InWallPlane());
  // The 200th dowel made in the plane ends the command with the message.
  model::RemoveDowel(p, 1, 1);
  Run(model::DowelsMenu, "1W" + TypedPoint(300, 0, 0) + "{Enter}" + TypedPoint(300, 10, 0) +
                             TypedPoint(300, 10, 50) + " {Esc}");
  EXPECT_EQ(Wall(1).nDowels, model::kMaxDowels);
  EXPECT_EQ(Wall(1).dowels[model::kMaxDowels].offset, 10.0f);
  EXPECT_FALSE(model::InWallPlane());
}

TEST_F(DowelsMenuTest, KeysThatLeaveTheSubmenuShowTheWallsMenuOrLeaveIt) {
  // Esc, Enter, "[" and "]" show the walls menu again; any other key leaves
  // it with the key.
  EXPECT_EQ(Run(model::WallsMenu, "5{Esc}5]5x"), 'x');
  EXPECT_EQ(shownMenus, (std::vector<std::string>{t::kWallsTitle, "Tybel", t::kWallsTitle, "Tybel",
                                                  t::kWallsTitle, "Tybel"}));
}

TEST_F(DowelsMenuTest, BothSubmenusAreTitledInEachLanguage) {
  const struct {
    int language;
    const char* dowels;
    const char* beams;
  } cases[] = {
      {base::kRussian, "Нагели", "Балки"},
      {base::kEnglish, "Dowels", "Beams"},
      {base::kPolish, "Tybel", "Belka"},
  };
  for (const auto& c : cases) {
    base::Language() = c.language;
    shownMenus.clear();
    Run(model::DowelsMenu, "{Esc}");
    Run(model::BeamsMenu, "{Esc}");
    EXPECT_EQ(shownMenus, (std::vector<std::string>{c.dowels, c.beams}));
  }
}

}  // namespace
