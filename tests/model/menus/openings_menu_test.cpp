// The openings menu driven by keys in a wall's plane: typed openings at
// their anchor, corners in either order, log splits on the centres of
// courses, the opening editor (kind swaps, following its opening through
// the sorting, re-placing along the wall's direction), deleting, the types
// table and the capacity refusals.
#include "model/menus/openings_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/menus/opening_editor.h"
#include "model/menus/opening_types_editor.h"
#include "model/menus/pick_object.h"
#include "model/menus/plan_fixture.h"
#include "model/menus/wall_plane.h"
#include "model/table_additions.h"
#include "ui/menu_state.h"
#include "ui/trilingual_text.h"

namespace {

using kelmira::test_support::PlanTest;
using kelmira::test_support::TypedPoint;

// Axes X at 0 and 600, Y at 0 and 400; wall 1 along X on Y axis 1 (family
// 2, 16 courses of 14); types 1 "Okno" 100 x 100, 2 "Drzwi" 100 x 200, 3
// "Okienko" 50 x 50. The plan cursor stands on the wall.
class OpeningsMenuTest : public PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    model::Project& p = Grid({0.0f, 600.0f}, {0.0f, 400.0f});
    ASSERT_EQ(model::AddAxisWall(p, 2, 1, 1, 2), model::Status::Ok);
    model::AddOpeningType(p, 100.0f, 100.0f, "Okno");
    model::AddOpeningType(p, 100.0f, 200.0f, "Drzwi");
    model::AddOpeningType(p, 50.0f, 50.0f, "Okienko");
    model::GenerateLogs(p);
    CursorAt(300.0f, 0.0f);
  }

  void TearDown() override {
    EXPECT_FALSE(model::InWallPlane());
    while (model::InWallPlane()) model::LeaveWallPlane();
    PlanTest::TearDown();
  }

  static const model::Wall& Wall1() { return model::TheProject().walls[1]; }

  // Pieces of wall w's course c.
  static int Pieces(int w, int c) {
    const model::Project& p = model::TheProject();
    int n = 0;
    for (int i = 1; i <= p.nLogs; ++i) n += p.logs[i].wall == w && p.logs[i].course == c;
    return n;
  }

  unsigned char Edit(int number, const std::string& keys) {
    return Run([number](unsigned char& key) { model::OpeningEditor(number, key); }, keys);
  }
};

TEST_F(OpeningsMenuTest, TypedOpeningLiesAtItsAnchorAndTheAnchorCycles) {
  struct Case {
    const char* ones;  // "1" pressed at the position
    float offset;
  };
  // +1 left edge, −1 right edge, 0 centre, and +1 again.
  const Case cases[] = {{"", 250.0f}, {"1", 150.0f}, {"11", 200.0f}, {"111", 250.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ones);
    model::Project& p = model::TheProject();
    p.walls[1].nOpenings = 0;
    const std::string keys =
        "1W1" + TypedPoint(0, 0, 0) + "{Enter}" + c.ones + TypedPoint(250, 0, 70) + "{Esc}{Esc}";
    EXPECT_EQ(Run(model::OpeningsMenu, keys), 27);
    ASSERT_EQ(Wall1().nOpenings, 1);
    const model::Opening& o = Wall1().openings[1];
    EXPECT_EQ(o.openingKind, 1);
    EXPECT_EQ(o.offset, c.offset);
    EXPECT_EQ(o.sillHeight, 70.0f);
    EXPECT_EQ(p.shownWall, 0);
  }
}

TEST_F(OpeningsMenuTest, TypedOpeningsKeepTheAnchorAndOwnNoStaleSizes) {
  model::Project& p = model::TheProject();
  // A free opening in slot 1, deleted again: its sizes must not reach the
  // typed openings placed after it.
  model::AddOpening(
      p, 1, {.offset = 400.0f, .openingKind = -1, .width = 60.0f, .height = 80.0f, .step = 5.0f});
  model::AddOpening(
      p, 1, {.offset = 500.0f, .openingKind = -1, .width = 30.0f, .height = 40.0f, .step = 0.0f});
  CursorAt(430.0f, 0.0f, 40.0f);
  Run(model::OpeningsMenu, "3QY{Esc}");
  ASSERT_EQ(Wall1().nOpenings, 1);
  CursorAt(300.0f, 0.0f);
  // Two windows: the anchor set to the centre for the first, the second back
  // on its left edge.
  Run(model::OpeningsMenu, "1W1" + TypedPoint(0, 0, 0) + "{Enter}11" + TypedPoint(150, 0, 70) +
                               "3" + TypedPoint(0, 0, 0) + "{Enter}" + TypedPoint(350, 0, 84) +
                               "{Esc}{Esc}");
  ASSERT_EQ(Wall1().nOpenings, 3);
  EXPECT_EQ(Wall1().openings[1].offset, 100.0f);
  EXPECT_EQ(Wall1().openings[2].offset, 350.0f);
  EXPECT_EQ(Wall1().openings[2].openingKind, 3);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Wall1().openings[k].width, 0.0f) << k;
    EXPECT_EQ(Wall1().openings[k].height, 0.0f) << k;
    EXPECT_EQ(Wall1().openings[k].step, 0.0f) << k;
  }
}

TEST_F(OpeningsMenuTest, CornersInEitherOrderGiveTheSameOpening) {
  struct Case {
    const char* what;
    const char* menuKey;
    int x1, z1, x2, z2;
    int kind;
    float step;
  };
  const Case cases[] = {
      {"free, left to right, bottom to top", "5", 100, 28, 220, 140, -1, 0.0f},
      {"free, right to left, top to bottom", "5", 220, 140, 100, 28, -1, 0.0f},
      {"figured, top right first", "6", 220, 28, 100, 140, 0, 14.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model::Project& p = model::TheProject();
    p.walls[1].nOpenings = 0;
    std::string keys = std::string(c.menuKey) + "W" + TypedPoint(0, 0, 0) + "{Enter}" +
                       TypedPoint(c.x1, 0, c.z1) + TypedPoint(c.x2, 0, c.z2);
    if (c.kind == 0) keys += "{Enter}";  // the corner step as offered
    keys += "{Esc}{Esc}";
    EXPECT_EQ(Run(model::OpeningsMenu, keys), 27);
    ASSERT_EQ(Wall1().nOpenings, 1);
    const model::Opening& o = Wall1().openings[1];
    EXPECT_EQ(o.openingKind, c.kind);
    EXPECT_EQ(o.offset, 100.0f);
    EXPECT_EQ(o.width, 120.0f);
    EXPECT_EQ(o.sillHeight, 28.0f);
    EXPECT_EQ(o.height, 112.0f);
    EXPECT_EQ(o.step, c.step);
  }
}

TEST_F(OpeningsMenuTest, LogSplitOnACourseCentreSplitsThatCourseOnly) {
  model::Project& p = model::TheProject();
  p.settings.lowerFamily = 2;  // wall 1 starts at the base: course c centred at (c − 1) × 14
  model::GenerateLogs(p);
  // The grid steps fall on log centres: one step up from the plan cursor is
  // the centre of course 2, three more that of course 5.
  EXPECT_EQ(Run(model::OpeningsMenu, "7W{Up} {Enter}{Up}{Up}{Up} {Esc}{Esc}{Esc}"), 27);
  ASSERT_EQ(Wall1().nOpenings, 1);
  const model::Opening& o = Wall1().openings[1];
  EXPECT_EQ(o.openingKind, model::kLogSplit);
  EXPECT_EQ(o.offset, 300.0f);
  EXPECT_EQ(o.sillHeight, 49.0f);
  EXPECT_EQ(o.height, 14.0f);
  EXPECT_EQ(o.width, 0.0f);
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(Pieces(1, c), c == 5 ? 2 : 1) << c;
}

TEST_F(OpeningsMenuTest, EditorSwapsFreeAndFiguredAndKeepsALogSplit) {
  model::Project& p = model::TheProject();
  model::AddOpening(p, 1, {.offset = 100.0f, .openingKind = -1, .width = 50.0f, .height = 60.0f});
  model::AddOpening(p, 1,
                    {.offset = 300.0f, .sillHeight = 49.0f, .openingKind = -2, .height = 14.0f});
  model::AddOpening(p, 1, {.offset = 450.0f, .openingKind = 1});
  Edit(1, "3{Esc}");
  EXPECT_EQ(Wall1().openings[1].openingKind, 0);
  Edit(1, "3{Esc}");
  EXPECT_EQ(Wall1().openings[1].openingKind, -1);
  // The shape submenu swaps too.
  Edit(1, "41{Esc}{Esc}");
  EXPECT_EQ(Wall1().openings[1].openingKind, 0);
  Edit(2, "341{Esc}{Esc}");
  EXPECT_EQ(Wall1().openings[2].openingKind, -2);
  // A typed opening takes the type chosen; its sizes are its type's.
  Edit(3, "32{Esc}");
  EXPECT_EQ(Wall1().openings[3].openingKind, 2);
  Edit(3, "3{Esc}{Esc}");  // left without a type: unchanged
  EXPECT_EQ(Wall1().openings[3].openingKind, 2);
  // Keys 5 and 6 size only openings of their own shape.
  Edit(3, "5{Esc}");
  EXPECT_EQ(Wall1().openings[3].width, 0.0f);
  Edit(1, "580{Enter}690{Enter}{Esc}");
  EXPECT_EQ(Wall1().openings[1].width, 80.0f);
  EXPECT_EQ(Wall1().openings[1].height, 90.0f);
}

TEST_F(OpeningsMenuTest, EditorFollowsItsOpeningPastItsNeighbour) {
  model::Project& p = model::TheProject();
  model::AddOpening(p, 1, {.offset = 100.0f, .sillHeight = 10.0f, .openingKind = 1});
  model::AddOpening(p, 1, {.offset = 300.0f, .sillHeight = 20.0f, .openingKind = 3});
  model::GenerateLogs(p);
  // Opening 1 moved to 400 is now second; the sill typed next is its own.
  EXPECT_EQ(Edit(1, "8400{Enter}970{Enter}{Esc}"), 27);
  EXPECT_EQ(Wall1().openings[1].offset, 300.0f);
  EXPECT_EQ(Wall1().openings[1].sillHeight, 20.0f);
  EXPECT_EQ(Wall1().openings[2].offset, 400.0f);
  EXPECT_EQ(Wall1().openings[2].sillHeight, 70.0f);
  EXPECT_EQ(Wall1().openings[2].openingKind, 1);
}

TEST_F(OpeningsMenuTest, RePlacingMeasuresAlongAWallRunningTowardsLowerX) {
  model::Project& p = model::TheProject();
  // Wall 2 from X axis 2 (600) to X axis 1 (0) on Y axis 2 (400).
  ASSERT_EQ(model::AddWall(p, 2, 2, 1, 2, 2), model::Status::Ok);
  model::AddOpening(p, 2, {.offset = 100.0f, .openingKind = 1});
  model::GenerateLogs(p);
  const graphics::Point3 plan = graphics::TheViewState().workingPlane.cursorPoint;
  EXPECT_EQ(Edit(model::WallMemberNumber(2, 1), "7" + TypedPoint(200, 400, 42) + "{Esc}"), 27);
  EXPECT_EQ(p.walls[2].openings[1].offset, 400.0f);
  EXPECT_EQ(p.walls[2].openings[1].sillHeight, 42.0f);
  EXPECT_EQ(p.shownWall, 0);
  EXPECT_EQ(graphics::TheViewState().workingPlane.cursorPoint.x, plan.x);
  // Given up: nothing moves.
  Edit(model::WallMemberNumber(2, 1), "7{Esc}{Esc}");
  EXPECT_EQ(p.walls[2].openings[1].offset, 400.0f);
}

// Leaving the wall's plane fits the house into the window again, whatever
// the user had zoomed to before: after placing typed, free and log-split
// openings, after the change command, and after re-placing in the editor.
TEST_F(OpeningsMenuTest, LeavingTheWallsPlaneFitsTheHouseAgain) {
  model::Project& p = model::TheProject();
  model::AddOpening(p, 1, {.offset = 100.0f, .openingKind = 1});
  model::GenerateLogs(p);
  graphics::FitView();
  const graphics::ViewState fitted = graphics::TheViewState();
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"typed", "1W1" + TypedPoint(0, 0, 0) + "{Enter}" + TypedPoint(400, 0, 70) + "{Esc}{Esc}"},
      {"free", "5W" + TypedPoint(0, 0, 0) + "{Enter}{Esc}{Esc}"},
      {"log splits", "7W{Esc}{Esc}"},
      {"change, re-placing", "2Q7" + TypedPoint(150, 0, 20) + "{Esc}{Esc}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CursorAt(100.0f, 0.0f);
    graphics::ZoomRect(90.0f, -10.0f, 110.0f, 10.0f);
    ASSERT_LT(graphics::TheViewState().scaleX, fitted.scaleX / 10.0f);
    Run(model::OpeningsMenu, c.keys);
    EXPECT_FALSE(model::InWallPlane());
    EXPECT_FLOAT_EQ(graphics::TheViewState().scaleX, fitted.scaleX);
    EXPECT_FLOAT_EQ(graphics::TheViewState().scaleY, fitted.scaleY);
    EXPECT_FLOAT_EQ(graphics::TheViewState().centreX, fitted.centreX);
    EXPECT_FLOAT_EQ(graphics::TheViewState().centreY, fitted.centreY);
  }
}

TEST_F(OpeningsMenuTest, DeletionNeedsAYesAndClosesTheGap) {
  model::Project& p = model::TheProject();
  model::AddOpening(p, 1, {.offset = 100.0f, .openingKind = 1});
  model::AddOpening(p, 1, {.offset = 300.0f, .openingKind = 3});
  model::GenerateLogs(p);
  CursorAt(130.0f, 0.0f, 50.0f);
  EXPECT_EQ(Run(model::OpeningsMenu, "3QN{Esc}"), 27);
  EXPECT_EQ(Wall1().nOpenings, 2);
  EXPECT_EQ(Run(model::OpeningsMenu, "3Qy{Esc}"), 27);
  ASSERT_EQ(Wall1().nOpenings, 1);
  EXPECT_EQ(Wall1().openings[1].openingKind, 3);
  EXPECT_EQ(Wall1().openings[2].openingKind, 0);  // the freed slot holds nothing
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(OpeningsMenuTest, TypesTableGrowsToTheTypeChosenAndEditsIt) {
  model::Project& p = model::TheProject();
  // Type 7 of 3: named, 120 wide and 210 high; then back to the menu with
  // Enter and out with a hot key of another menu.
  EXPECT_EQ(Run(model::OpeningsMenu, "471ABC{Enter}2120{Enter}3210{Enter}{Esc}{Enter}W"), 'W');
  EXPECT_EQ(p.nOpeningTypes, 7);
  EXPECT_STREQ(p.openingTypes[7].name.data(), base::ToCp866("ФИС").c_str());
  EXPECT_EQ(p.openingTypes[7].width, 120.0f);
  EXPECT_EQ(p.openingTypes[7].height, 210.0f);
  EXPECT_EQ(p.openingTypes[5].width, 0.0f);
  EXPECT_EQ(ui::TheMenuState().alphabet, 0);
}

TEST_F(OpeningsMenuTest, ATypeBeyondTheTableIsRefusedInTheChoice) {
  int type = 2;
  Keys("5 4 {Esc}");  // types 5 and 4 of 3: each its message and a key; then out
  model::ChooseOpeningType(type);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(type, 0);
  Keys("3");
  model::ChooseOpeningType(type);
  EXPECT_EQ(type, 3);
}

TEST_F(OpeningsMenuTest, AFullWallRefusesAnotherOpeningWithAMessage) {
  model::Project& p = model::TheProject();
  for (int k = 1; k <= model::kMaxOpenings; ++k) {
    ASSERT_EQ(model::AddOpening(p, 1,
                                {.offset = static_cast<float>(k),
                                 .sillHeight = 300.0f,
                                 .openingKind = -2,
                                 .height = 14.0f}),
              model::Status::Ok);
  }
  // Each placing command says so at once (the blank answers the message)
  // and ends.
  for (const char* keys : {"5W {Esc}", "6W {Esc}", "7W {Esc}", "1W {Esc}"}) {
    EXPECT_EQ(Run(model::OpeningsMenu, keys), 27) << keys;
    EXPECT_EQ(Wall1().nOpenings, model::kMaxOpenings);
  }
}

TEST_F(OpeningsMenuTest, EnglishUsersSeeEnglishTexts) {
  base::Language() = base::kEnglish;
  EXPECT_EQ(Run(model::OpeningsMenu, "1{Esc}{Esc}"), 27);
  ASSERT_FALSE(shownMenus.empty());
  EXPECT_EQ(shownMenus[0], "Openings");
  EXPECT_EQ(base::Cp866ToUtf8(ui::SelectLanguageField(ui::TheMenuState().items[7].text)),
            "Log split");
}

}  // namespace
