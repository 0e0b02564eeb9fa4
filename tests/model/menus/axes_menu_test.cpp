// The axes and new project menu driven by keys: axes created by typed
// coordinates in order, moved, deleted (refused while a wall or a beam uses
// them), the binding cycle, the section sizes, the new project's grid with
// its refusals and cancellations, and the language.
#include "model/menus/axes_menu.h"

#include <gtest/gtest.h>

#include "base/language.h"
#include "graphics/cursor_input.h"
#include "model/menus/plan_fixture.h"

namespace {

using kelmira::test_support::PlanTest;
using AxesMenuTest = PlanTest;

// X axes 20 and 580, Y axes 0 and 400, a wall on X axis 2 and a beam of
// direction 2 between the X axes.
model::Project& House() {
  model::Project& p = PlanTest::Grid({20.0f, 580.0f}, {0.0f, 400.0f});
  model::AddAxisWall(p, 1, 2, 1, 2);
  model::AddBeam(
      p, model::Beam{
             .direction = 2, .fixedCoordinate = 200.0f, .height = 100.0f, .axis1 = 3, .axis2 = 4});
  model::GenerateLogs(p);
  return p;
}

TEST_F(AxesMenuTest, AxisTypedAt300BecomesAxis2AndRenumbersWallsAndBeams) {
  model::Project& p = House();
  CursorAt(100.0f, 100.0f);
  // Create, X=Const, "]" to type 300; then Esc at the next pick, the submenu
  // and the menu.
  EXPECT_EQ(Run(model::AxesMenu, "11]300{Enter}{Esc}{Esc}{Esc}"), 27);
  ASSERT_EQ(p.nXAxes, 3);
  EXPECT_EQ(p.xAxes[2].position, 300.0f);
  EXPECT_EQ(p.walls[1].xFrom, 3);
  EXPECT_EQ(p.beams[1].axis2, 5);
  EXPECT_TRUE(LogsAreCurrent());
  EXPECT_GT(pictures, 0);
  // A Y axis by a shown point: the cursor's Y, and every X number moves up.
  CursorAt(100.0f, 250.0f);
  Run(model::AxesMenu, "12 {Esc}{Esc}{Esc}");
  ASSERT_EQ(p.nYAxes, 3);
  EXPECT_EQ(p.yAxes[2].position, 250.0f);
  EXPECT_EQ(p.walls[1].yTo, 3);
  EXPECT_EQ(p.beams[1].axis1, 4);
  EXPECT_EQ(p.beams[1].axis2, 6);
}

TEST_F(AxesMenuTest, CancelledEntriesAndGivenUpPicksChangeNothing) {
  model::Project& p = House();
  CursorAt(30.0f, 200.0f);  // near X axis 1
  const struct {
    const char* keys;
  } cases[] = {
      {"11]{Esc}{Esc}{Esc}"},                          // create: entry cancelled
      {"2I{Esc}{Esc}"},                                // move: point pick given up
      {"2I]{Esc}{Esc}"},                               // move: typed position cancelled
      {"2{Esc}{Esc}"},                                 // move: axis pick given up
      {"3{Esc}{Esc}"},                                 // delete: pick given up
      {"4{Esc}{Esc}"},                                 // binding: pick given up
      {"52{Esc}{Esc}{Esc}"},                           // wall width: pick given up
      {"8N{Esc}"},                                     // new project declined
      {"8Y{Esc}{Esc}"},                                // new project: length cancelled
      {"8Y{Enter}4{Enter}{Enter}3{Enter}{Esc}{Esc}"},  // section width cancelled
      {"8Y{Enter}4{Enter}{Enter}3{Enter}{Enter}{Enter}{Enter}{Esc}{Esc}"},  // courses
  };
  for (const auto& c : cases) {
    Run(model::AxesMenu, c.keys);
    EXPECT_EQ(p.nXAxes, 2) << c.keys;
    EXPECT_EQ(p.xAxes[1].position, 20.0f) << c.keys;
    EXPECT_EQ(p.xAxes[1].side, 0) << c.keys;
    EXPECT_EQ(p.nYAxes, 2) << c.keys;
    EXPECT_EQ(p.nWalls, 1) << c.keys;
    EXPECT_EQ(p.walls[1].sectionWidth, 14.0f) << c.keys;
    EXPECT_EQ(p.nBeams, 1) << c.keys;
  }
}

TEST_F(AxesMenuTest, MovedAxisKeepsItsIndex) {
  model::Project& p = House();
  CursorAt(30.0f, 200.0f);
  Run(model::AxesMenu, "2I]900{Enter}{Esc}");
  EXPECT_EQ(p.xAxes[1].position, 900.0f);
  EXPECT_EQ(p.xAxes[2].position, 580.0f);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(AxesMenuTest, DeletionRefusedWhileAWallOrABeamUsesTheAxis) {
  model::Project& p = House();
  model::AddXAxis(p, 300.0f);  // X axis 3, free
  // The wall's axis, then the beam's start axis (X axis 1 carries no wall
  // end: the wall stands on X axis 2): the message takes the "Y" that would
  // otherwise answer the question.
  CursorAt(575.0f, 200.0f);
  Run(model::AxesMenu, "3IY{Esc}");
  CursorAt(25.0f, 200.0f);
  Run(model::AxesMenu, "3IY{Esc}");
  EXPECT_EQ(p.nXAxes, 3);
  // The free axis goes after a yes.
  CursorAt(305.0f, 200.0f);
  Run(model::AxesMenu, "3IN{Esc}");
  EXPECT_EQ(p.nXAxes, 3);
  Run(model::AxesMenu, "3IY{Esc}");
  EXPECT_EQ(p.nXAxes, 2);
  EXPECT_EQ(p.xAxes[2].position, 580.0f);
}

TEST_F(AxesMenuTest, BindingCyclesWithTheBlankAndStopsOnAnyOtherKey) {
  model::Project& p = House();
  CursorAt(575.0f, 200.0f);
  Run(model::AxesMenu, "4I ]{Esc}");
  EXPECT_EQ(p.xAxes[2].side, 1);
  Run(model::AxesMenu, "4I ]{Esc}");
  EXPECT_EQ(p.xAxes[2].side, -1);
  Run(model::AxesMenu, "4I   ]{Esc}");
  EXPECT_EQ(p.xAxes[2].side, -1);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(AxesMenuTest, SectionSizesReachTheLogsAndTheCursorSteps) {
  model::Project& p = House();
  // Project width: the beam's log takes it at once.
  Run(model::AxesMenu, "5120{Enter}{Esc}{Esc}");
  EXPECT_EQ(p.settings.sectionWidth, 20.0f);
  EXPECT_EQ(p.logs[p.nLogs].wall, 0);
  EXPECT_EQ(p.logs[p.nLogs].sectionWidth, 20.0f);
  EXPECT_EQ(p.walls[1].sectionWidth, 14.0f);
  // One wall's width.
  CursorAt(575.0f, 200.0f);
  Run(model::AxesMenu, "52W18{Enter}{Esc}{Esc}");
  EXPECT_EQ(p.walls[1].sectionWidth, 18.0f);
  // Section height: every wall's course height, the cursor's plan steps.
  graphics::SetCursorStep(50.0f);
  Run(model::AxesMenu, "616{Enter}{Esc}");
  EXPECT_EQ(p.walls[1].courseHeight, 16.0f);
  const graphics::CursorState& c = graphics::TheCursorState();
  EXPECT_EQ(c.stepX, 10.0f);
  EXPECT_EQ(c.stepY, 10.0f);
  EXPECT_EQ(c.stepZ, 16.0f);
  Run(model::AxesMenu, "79{Enter}{Esc}");
  EXPECT_EQ(p.settings.endProjection, 9.0f);
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(AxesMenuTest, NewProjectLaysAnEvenGridAndEmptiesTheHouse) {
  model::Project& p = House();
  Run(model::AxesMenu,
      "8Y600{Enter}4{Enter}{Enter}3{Enter}20{Enter}15{Enter}10{Enter}12{Enter}{Esc}");
  ASSERT_EQ(p.nXAxes, 4);
  const float xs[] = {0.0f, 200.0f, 400.0f, 600.0f};
  const int sides[] = {1, 0, 0, -1};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(p.xAxes[i].position, xs[i - 1]);
    EXPECT_EQ(p.xAxes[i].side, sides[i - 1]);
  }
  // The Y length starts from the X length.
  ASSERT_EQ(p.nYAxes, 3);
  EXPECT_EQ(p.yAxes[2].position, 300.0f);
  EXPECT_EQ(p.yAxes[3].position, 600.0f);
  EXPECT_EQ(p.nWalls, 0);
  EXPECT_EQ(p.nBeams, 0);
  EXPECT_EQ(p.nLogs, 0);
  EXPECT_EQ(p.settings.sectionWidth, 20.0f);
  EXPECT_EQ(p.settings.sectionHeight, 15.0f);
  EXPECT_EQ(p.settings.endProjection, 10.0f);
  EXPECT_EQ(p.settings.firstTierCourses, 12);
  EXPECT_EQ(graphics::TheCursorState().stepZ, 15.0f);
}

TEST_F(AxesMenuTest, NewProjectCountsOutsideTwoToFiftyAreRefused) {
  model::Project& p = House();
  for (const char* count : {"1", "0", "51"}) {
    // The refusal waits for a key, then the menu shows again.
    Run(model::AxesMenu, std::string("8Y{Enter}") + count + "{Enter} {Esc}");
    EXPECT_EQ(p.nXAxes, 2) << count;
    EXPECT_EQ(p.xAxes[2].position, 580.0f) << count;
    EXPECT_EQ(p.nWalls, 1) << count;
    Run(model::AxesMenu, std::string("8Y{Enter}3{Enter}{Enter}") + count + "{Enter} {Esc}");
    EXPECT_EQ(p.nXAxes, 2) << count;
  }
}

TEST_F(AxesMenuTest, LanguageStepsThroughAllThreeAndBack) {
  House();
  const int start = base::Language();
  Run(model::AxesMenu, "999{Esc}");
  EXPECT_EQ(base::Language(), start);
  Run(model::AxesMenu, "9{Esc}");
  EXPECT_EQ(base::Language(), (start + 1) % 3);
}

}  // namespace
