// Angle labels of slanted cuts and the cut angle view.
#include "drawings/cut_angle_labels.h"

#include <gtest/gtest.h>

#include "sketch_fixture.h"

namespace {

using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::CapturedList;
using kelmira::test_support::LineIs;
using kelmira::test_support::SketchTest;
using kelmira::test_support::TextIs;

constexpr int kLine = graphics::kLinePolyline;
// kTop and kBottom name the bool argument of AddCut, which picks the top or the bottom cuts.
constexpr bool kTop = true;
constexpr bool kBottom = false;

class CutAngleTest : public SketchTest {
 protected:
  void SetUp() override {
    SketchTest::SetUp();
    log = &OneLog(200, 20);
    AddCut(*log, kBottom, 150, 14, 5, model::kCutNotch, -30);
    AddCut(*log, kTop, 50, 14, 5, model::kCutNotch, 12.5f);
    AddCut(*log, kTop, 100, 14, 5, model::kCutNotch, 0.09f);  // square enough: no mark
    AddCut(*log, kTop, 120, -40, 5, model::kCutOpening);      // angle 0
  }
  model::Log* log = nullptr;
};

TEST_F(CutAngleTest, AngleTexts) {
  // One decimal and a backquote for the degree sign, whatever the size of the angle.
  EXPECT_EQ(drawings::CutAngleText(5), "5.0`");
  EXPECT_EQ(drawings::CutAngleText(12.5f), "12.5`");
  EXPECT_EQ(drawings::CutAngleText(-0.1f), "-0.1`");
  EXPECT_EQ(drawings::CutAngleText(123.4f), "123.4`");
}

TEST_F(CutAngleTest, LabelsOfTopCutsThenBottomCutsAboveTheLog) {
  // SheetScale() yields an assignable shared scale; 0.5 halves every label coordinate.
  drawings::SheetScale() = 0.5f;
  drawings::DrawCutAngleLabels(project->logs[1]);
  const CapturedList list = CaptureDisplayList();
  EXPECT_TRUE(list.lines.empty());
  // Only 12.5 and -30 are labelled: 0.09 is too small and the opening has angle 0.
  ASSERT_EQ(list.texts.size(), 2u) << list;
  // Left edge centred on (position, course height) × 0.5; 1.8 high, 1.2 per character.
  EXPECT_TRUE(TextIs(list.texts[0], "12.5`", {25, 9.1f}, {31, 9.1f}, {25, 10.9f}));
  // -30.0` has six characters, 6 × 1.2 = 7.2 wide, so it ends at 75 + 7.2 = 82.2.
  EXPECT_TRUE(TextIs(list.texts[1], "-30.0`", {75, 9.1f}, {82.2f, 9.1f}, {75, 10.9f}));
}

TEST_F(CutAngleTest, SmallestMarkedAngle) {
  // The cut lists count from 1, like logs: topCuts[3] is the opening at 120 and bottomCuts[1] is
  // the −30 cut.
  log->topCuts[3].angle = 0.1f;
  log->bottomCuts[1].angle = -0.1f;
  drawings::DrawCutAngleLabels(project->logs[1]);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.texts.size(), 3u) << list;
  EXPECT_EQ(list.texts[1].text, "0.1`");
  EXPECT_EQ(list.texts[2].text, "-0.1`");
}

TEST_F(CutAngleTest, ViewShowsEachSlantedCutTurnedByItsAngle) {
  drawings::DrawCutAngleView(project->logs[1]);
  const CapturedList list = CaptureDisplayList();
  // Five lines: the log outline, plus two for each of the two slanted cuts.
  ASSERT_EQ(list.lines.size(), 5u) << list;
  EXPECT_TRUE(list.texts.empty());
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 10}, {200, 10}, {200, -10}, {0, -10}, {0, 10}}));
  // 12.5° at 50: 20·sin 12.5° = 4.3288, 20·cos 12.5° = 19.5259.
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{54.32887f, 19.52593f}, {45.67113f, -19.52593f}}));
  // Each slanted line is followed by a level line through the cut's position, from position + 10
  // to position − 10.
  EXPECT_TRUE(LineIs(list.lines[2], kLine, {{60, 0}, {40, 0}}));
  // −30° at 150.
  EXPECT_TRUE(LineIs(list.lines[3], kLine, {{140, 17.32051f}, {160, -17.32051f}}));
  // Level line of the cut at 150; the slanted line before it has 20·sin(−30°) = −10, which puts
  // its top end at 140.
  EXPECT_TRUE(LineIs(list.lines[4], kLine, {{160, 0}, {140, 0}}));
}

}  // namespace
