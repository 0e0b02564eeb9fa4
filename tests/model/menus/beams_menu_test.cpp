// The beams submenu driven by keys: beams between two picked Y axes stored in
// axis order whatever the pick order, several in a row in the first axis's
// plane, Esc giving the plan's plane back, the non-parallel message, the
// 160-beam limit, the beam editor reached through "Change", deletion, and
// how its keys leave the walls menu.
#include "model/menus/beams_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/language.h"
#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "model/beam_edits.h"
#include "model/menus/house_plan_fixture.h"
#include "model/menus/wall_plane.h"
#include "model/menus/walls_menu.h"

namespace {

using kelmira::test_support::HousePlanTest;
using kelmira::test_support::TypedPoint;
namespace t = kelmira::test_support;

// Y axes 1 … 5 at 0, 150, 300, 450, 600; X axes 6 and 7 at 0 and 500; the
// cursor steps 150 along the plan.
class BeamsMenuTest : public HousePlanTest {
 protected:
  void SetUp() override {
    HousePlanTest::SetUp();
    Grid({0.0f, 500.0f}, {0.0f, 150.0f, 300.0f, 450.0f, 600.0f});
    graphics::SetCursorStep(150.0f);
  }
};

TEST_F(BeamsMenuTest, BeamsBetweenYAxesFiveAndTwoInARowThenEscGivesThePlanBack) {
  const model::Project& p = model::TheProject();
  const graphics::WorkingPlane plan = graphics::TheViewState().workingPlane;
  CursorAt(300.0f, 600.0f);
  // Y axis 5, then three steps down to Y axis 2; two beams; Esc at the third.
  Run(model::BeamsMenu, "1I{Down}{Down}{Down}I" + TypedPoint(250, 150, 280) +
                            TypedPoint(400, 160, 290) + "{Esc}{Esc}");
  ASSERT_EQ(p.nBeams, 2);
  const model::Beam& b = p.beams[1];
  EXPECT_EQ(b.direction, 1);
  EXPECT_EQ(b.axis1, 2);
  EXPECT_EQ(b.axis2, 5);
  EXPECT_EQ(b.fixedCoordinate, 250.0f);
  EXPECT_EQ(b.height, 280.0f);
  EXPECT_EQ(b.overhang1, 0.0f);
  EXPECT_EQ(b.overhang2, 0.0f);
  EXPECT_EQ(p.beams[2].axis1, 2);
  EXPECT_EQ(p.beams[2].fixedCoordinate, 400.0f);
  EXPECT_EQ(p.beams[2].height, 290.0f);
  EXPECT_TRUE(LogsAreCurrent());
  EXPECT_EQ(p.nLogs, 2);
  // The plan's working plane is back.
  EXPECT_FALSE(model::InWallPlane());
  const graphics::WorkingPlane& now = graphics::TheViewState().workingPlane;
  EXPECT_EQ(now.e1.x, plan.e1.x);
  EXPECT_EQ(now.e2.y, plan.e2.y);
  EXPECT_EQ(now.e3.z, plan.e3.z);
  EXPECT_EQ(now.origin.z, plan.origin.z);
}

TEST_F(BeamsMenuTest, PositionsArePickedInThePlaneOfTheFirstAxis) {
  const model::Project& p = model::TheProject();
  CursorAt(300.0f, 600.0f);
  // In the plane of Y axis 2 (along X, Z upwards) Right and Up move the
  // cursor along X and up.
  Run(model::BeamsMenu, "1I{Down}{Down}{Down}I{Right} {Esc}{Esc}");
  ASSERT_EQ(p.nBeams, 1);
  EXPECT_EQ(p.beams[1].fixedCoordinate, 450.0f);
}

TEST_F(BeamsMenuTest, AYAxisAndAnXAxisMakeNoBeam) {
  base::Language() = base::kRussian;
  CursorAt(300.0f, 600.0f);
  graphics::SetCursorStep(100.0f);
  // Y axis 5, then X axis 7 at (500, 500).
  Run(model::BeamsMenu, "1I{Right}{Right}{Down}I {Esc}");
  EXPECT_EQ(PanelLine(0), " Стены должны быть параллельными");
  EXPECT_EQ(model::TheProject().nBeams, 0);
  EXPECT_FALSE(model::InWallPlane());
}

TEST_F(BeamsMenuTest, XAxesMakeABeamAlongX) {
  const model::Project& p = model::TheProject();
  CursorAt(500.0f, 75.0f);
  graphics::SetCursorStep(500.0f);
  Run(model::BeamsMenu, "1I{Left}I" + TypedPoint(100, 220, 300) + "{Esc}{Esc}");
  ASSERT_EQ(p.nBeams, 1);
  EXPECT_EQ(p.beams[1].direction, 2);
  EXPECT_EQ(p.beams[1].axis1, 6);
  EXPECT_EQ(p.beams[1].axis2, 7);
  EXPECT_EQ(p.beams[1].fixedCoordinate, 220.0f);
}

TEST_F(BeamsMenuTest, The161stBeamIsRefused) {
  model::Project& p = model::TheProject();
  for (int b = 1; b < model::kMaxBeams; ++b) {
    model::AddBeam(p, model::BeamThrough(p, 1, 2, 1.0f * b, 0.0f, 0.0f));
  }
  base::Language() = base::kEnglish;
  CursorAt(300.0f, 600.0f);
  // The 160th is placed; the next position is not asked.
  Run(model::BeamsMenu, "1I{Down}{Down}{Down}I" + TypedPoint(250, 0, 0) + " {Esc}");
  EXPECT_EQ(PanelLine(0), " No more than 160 beams");
  EXPECT_EQ(p.nBeams, model::kMaxBeams);
  EXPECT_EQ(p.beams[model::kMaxBeams].fixedCoordinate, 250.0f);
  EXPECT_FALSE(model::InWallPlane());
  // Full from the start: not even the axes are asked.
  Run(model::BeamsMenu, "1 {Esc}");
  EXPECT_EQ(p.nBeams, model::kMaxBeams);
}

// Two beams along Y between Y axes 1 and 5, at X 100 and 400.
class BeamChangeTest : public BeamsMenuTest {
 protected:
  void SetUp() override {
    BeamsMenuTest::SetUp();
    model::Project& p = model::TheProject();
    model::AddBeam(p, model::BeamThrough(p, 1, 5, 100.0f, 0.0f, 280.0f));
    model::AddBeam(p, model::BeamThrough(p, 1, 5, 400.0f, 0.0f, 280.0f));
    model::GenerateLogs(p);
  }
};

TEST_F(BeamChangeTest, ChangeOpensTheEditorOfThePickedBeam) {
  const model::Project& p = model::TheProject();
  CursorAt(390.0f, 300.0f);
  // Height 300 for the beam at X 400; Esc leaves the editor and the submenu
  // shows again.
  EXPECT_EQ(Run(model::BeamsMenu, "2L4300{Enter}{Esc}{Esc}"), 27);
  EXPECT_EQ(p.beams[2].height, 300.0f);
  EXPECT_EQ(p.beams[1].height, 280.0f);
  EXPECT_EQ(shownMenus, (std::vector<std::string>{"Belka", "Belka", "Belka", "Belka"}));
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(BeamChangeTest, DeletionAsksAndOnlyYesDeletes) {
  const model::Project& p = model::TheProject();
  CursorAt(110.0f, 300.0f);
  // "N" to the question brings the submenu back; "Y" deletes the beam at X 100.
  Run(model::BeamsMenu, "3LN3LY{Esc}{Esc}");
  ASSERT_EQ(p.nBeams, 1);
  EXPECT_EQ(p.beams[1].fixedCoordinate, 400.0f);
  EXPECT_TRUE(LogsAreCurrent());
  EXPECT_EQ(p.nLogs, 1);
}

TEST_F(BeamChangeTest, KeysThatLeaveTheSubmenuShowTheWallsMenuOrLeaveIt) {
  // Esc and "[" show the walls menu again; a letter that ends the beam
  // editor leaves the walls menu with it.
  CursorAt(390.0f, 300.0f);
  EXPECT_EQ(Run(model::WallsMenu, "4{Esc}4[42Lw"), 'w');
  EXPECT_EQ(shownMenus, (std::vector<std::string>{t::kWallsTitle, "Belka", t::kWallsTitle, "Belka",
                                                  t::kWallsTitle, "Belka", "Belka"}));
}

}  // namespace
