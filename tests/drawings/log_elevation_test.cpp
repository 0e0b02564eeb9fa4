// Elevation sketches of logs: faces, notches, opening cuts, overlapping cuts,
// cuts at and past the ends, half logs, end shapes and dowel holes.
#include "drawings/log_elevation.h"

#include <gtest/gtest.h>

#include "sketch_fixture.h"

namespace {

using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::CapturedList;
using kelmira::test_support::LineIs;
using kelmira::test_support::SketchTest;
using kelmira::test_support::XY;

// Line type of the faces, edges and end marks; the flanks of a notch are also polylines of five
// points.
constexpr int kLine = graphics::kLinePolyline;
// Line type of every dashed shape (end shape 3 and the dowel holes), whose expected points come as
// six per line.
constexpr int kSegments = graphics::kLineSegments;
// Passed to AddCut as its top flag, so a cut goes into the upper or the lower face.
constexpr bool kTop = true;
constexpr bool kBottom = false;

// One expected line of the sketch: its type and its points in order, as LineIs compares them.
struct Expected {
  int type;
  std::vector<XY> points;
};

class LogElevationTest : public SketchTest {
 protected:
  // A log 100 long and 20 high (half height 10).
  void SetUp() override {
    SketchTest::SetUp();
    log = &OneLog(100, 20);
  }

  // Draws logs[1] and returns the captured list; the half-log and end-shape tests call it several
  // times and expect only the latest sketch each time.
  CapturedList Draw() {
    drawings::DrawLogElevation(project->logs[1]);
    return CaptureDisplayList();
  }

  static void ExpectLines(const CapturedList& list, const std::vector<Expected>& lines) {
    // Checked with ASSERT first so the loop below never indexes past either vector; the failure
    // prints the whole captured list.
    ASSERT_EQ(list.lines.size(), lines.size()) << list;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_TRUE(LineIs(list.lines[k], lines[k].type, lines[k].points)) << "line " << k;
    }
    // An elevation sketch draws lines only, so any text in the list fails the test.
    EXPECT_TRUE(list.texts.empty());
  }

  // Concatenates in the given order, which matters because ExpectLines compares line by line: end
  // marks, upper half, lower half, then extras.
  static std::vector<Expected> Join(std::initializer_list<std::vector<Expected>> parts) {
    std::vector<Expected> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  static const std::vector<Expected>& EndMarks() {
    // Ticks from −5 to 5 at both log ends; every expected sketch begins with these two lines.
    static const std::vector<Expected> marks{{kLine, {{0, -5}, {0, 5}}},
                                             {kLine, {{100, -5}, {100, 5}}}};
    return marks;
  }

  // A half without cuts; side +1 the upper, −1 the lower.
  static std::vector<Expected> PlainHalf(float side) {
    // With side −1, h is −10, so the lower half runs start edge down to −10, face from 0 to 100,
    // end edge back up to the centre line.
    const float h = 10 * side;
    return {{kLine, {{0, 0}, {0, h}}}, {kLine, {{0, h}, {100, h}}}, {kLine, {{100, h}, {100, 0}}}};
  }

  model::Log* log = nullptr;
};

TEST_F(LogElevationTest, LogWithoutCuts) {
  ExpectLines(Draw(), Join({EndMarks(), PlainHalf(1), PlainHalf(-1)}));
}

TEST_F(LogElevationTest, NotchHasRoundedFlanks) {
  AddCut(*log, kTop, 50, 20, 5, model::kCutNotch);  // from 40 to 60, floor at 5
  // Each flank curves in four steps and meets the floor at the cut centre 50, so the left flank
  // ends there and the right one starts there.
  const std::vector<Expected> upper{
      {kLine, {{0, 0}, {0, 10}}},
      {kLine, {{0, 10}, {40, 10}}},
      {kLine, {{40, 10}, {41, 8}, {43, 6.5f}, {46, 5.5f}, {50, 5}}},
      {kLine, {{50, 5}, {54, 5.5f}, {57, 6.5f}, {59, 8}, {60, 10}}},
      {kLine, {{60, 10}, {100, 10}}},
      {kLine, {{100, 10}, {100, 0}}},
  };
  ExpectLines(Draw(), Join({EndMarks(), upper, PlainHalf(-1)}));
}

TEST_F(LogElevationTest, OpeningCutHasWallsAndAFlatFloor) {
  AddCut(*log, kBottom, 50, -30, 4, model::kCutOpening);  // from 35 to 65, floor at −6
  // The floor is drawn in two pieces split at the cut position 50, between walls at 35 and 65 that
  // drop from −10 to −6.
  const std::vector<Expected> lower{
      {kLine, {{0, 0}, {0, -10}}},      {kLine, {{0, -10}, {35, -10}}},
      {kLine, {{35, -10}, {35, -6}}},   {kLine, {{35, -6}, {50, -6}}},
      {kLine, {{50, -6}, {65, -6}}},    {kLine, {{65, -6}, {65, -10}}},
      {kLine, {{65, -10}, {100, -10}}}, {kLine, {{100, -10}, {100, 0}}},
  };
  ExpectLines(Draw(), Join({EndMarks(), PlainHalf(1), lower}));
}

TEST_F(LogElevationTest, OverlappingCutDrawsNoLeftFlank) {
  AddCut(*log, kTop, 30, 20, 5, model::kCutNotch);  // 20 … 40
  AddCut(*log, kTop, 35, 20, 5, model::kCutNotch);  // 25 … 45 begins inside the first
  // The second cut's left flank is skipped because 25 lies within 20 … 40; the first cut's right
  // flank still rises to 40 and the second's right flank starts at its centre 35, after which the
  // face resumes at 45.
  const std::vector<Expected> upper{
      {kLine, {{0, 0}, {0, 10}}},
      {kLine, {{0, 10}, {20, 10}}},
      {kLine, {{20, 10}, {21, 8}, {23, 6.5f}, {26, 5.5f}, {30, 5}}},
      {kLine, {{30, 5}, {34, 5.5f}, {37, 6.5f}, {39, 8}, {40, 10}}},
      {kLine, {{35, 5}, {39, 5.5f}, {42, 6.5f}, {44, 8}, {45, 10}}},
      {kLine, {{45, 10}, {100, 10}}},
      {kLine, {{100, 10}, {100, 0}}},
  };
  ExpectLines(Draw(), Join({EndMarks(), upper, PlainHalf(-1)}));
}

TEST_F(LogElevationTest, CutPastTheLogEndDrawsNoRightFlankAndNoEndEdge) {
  AddCut(*log, kBottom, 95, 20, 5, model::kCutNotch);  // 85 … 105
  // The lower half ends with the left flank reaching the floor at 95: neither a right flank nor
  // the edge at 100 follows.
  const std::vector<Expected> lower{
      {kLine, {{0, 0}, {0, -10}}},
      {kLine, {{0, -10}, {85, -10}}},
      {kLine, {{85, -10}, {86, -8}, {88, -6.5f}, {91, -5.5f}, {95, -5}}},
  };
  ExpectLines(Draw(), Join({EndMarks(), PlainHalf(1), lower}));
}

TEST_F(LogElevationTest, CutsFlushWithTheLogEnds) {
  // From the log start, and another ending exactly at the log end.
  AddCut(*log, kTop, 15, -30, 4, model::kCutOpening);  // 0 … 30
  AddCut(*log, kTop, 85, -30, 4, model::kCutOpening);  // 70 … 100
  // Both floors lie at 10 − 4 = 6; each floor splits at its cut position, 15 and 85.
  const std::vector<Expected> upper{
      {kLine, {{0, 0}, {0, 6}}},  // start edge up to the floor
      {kLine, {{0, 6}, {15, 6}}},    {kLine, {{15, 6}, {30, 6}}},  {kLine, {{30, 6}, {30, 10}}},
      {kLine, {{30, 10}, {70, 10}}}, {kLine, {{70, 10}, {70, 6}}}, {kLine, {{70, 6}, {85, 6}}},
      {kLine, {{85, 6}, {100, 6}}},   // no right wall at the log end
      {kLine, {{100, 6}, {100, 0}}},  // end edge from the floor
  };
  ExpectLines(Draw(), Join({EndMarks(), upper, PlainHalf(-1)}));
}

TEST_F(LogElevationTest, AdjacentOpeningCutsShareTheirEdge) {
  AddCut(*log, kTop, 30, -20, 4, model::kCutOpening);  // 20 … 40
  AddCut(*log, kTop, 50, -20, 2, model::kCutOpening);  // 40 … 60, shallower
  // At the shared edge 40 only the first cut's wall is drawn, from 6 up to 10; the second cut has
  // no left wall and its floor starts at (40, 8).
  const std::vector<Expected> upper{
      {kLine, {{0, 0}, {0, 10}}},     {kLine, {{0, 10}, {20, 10}}},   {kLine, {{20, 10}, {20, 6}}},
      {kLine, {{20, 6}, {30, 6}}},    {kLine, {{30, 6}, {40, 6}}},    {kLine, {{40, 6}, {40, 10}}},
      {kLine, {{40, 8}, {50, 8}}},    {kLine, {{50, 8}, {60, 8}}},    {kLine, {{60, 8}, {60, 10}}},
      {kLine, {{60, 10}, {100, 10}}}, {kLine, {{100, 10}, {100, 0}}},
  };
  ExpectLines(Draw(), Join({EndMarks(), upper, PlainHalf(-1)}));
}

TEST_F(LogElevationTest, HalfLogsShowTheirFlatFaceAndOneHalf) {
  const std::vector<Expected> centre{{kLine, {{0, 0}, {100, 0}}}};
  // Only the upper half is drawn, after a centre line at 0 standing for the flat face; the bottom
  // cut added next is not drawn.
  log->edgeHalf = 1;  // bottom half log: upper half on its flat face
  AddCut(*log, kBottom, 50, 20, 5, model::kCutNotch);  // not drawn
  ExpectLines(Draw(), Join({EndMarks(), centre, PlainHalf(1)}));
  log->edgeHalf = -1;
  // Drops the bottom cut added above, which the lower half drawn next would otherwise show.
  log->nBottomCuts = 0;
  AddCut(*log, kTop, 50, 20, 5, model::kCutNotch);  // not drawn
  ExpectLines(Draw(), Join({EndMarks(), centre, PlainHalf(-1)}));
}

TEST_F(LogElevationTest, EndShapes) {
  struct Case {
    int startEnd;
    int endEnd;
    std::vector<Expected> shapes;
  };
  const std::vector<Case> cases{
      {1, 1, {{kLine, {{0, 0}, {10, 10}}}, {kLine, {{100, 0}, {90, 10}}}}},
      {2, 2, {{kLine, {{0, 0}, {10, -10}}}, {kLine, {{100, 0}, {90, -10}}}}},
      {3, 0, {{kSegments, {{5, 10}, {5, 5}, {5, 2.5f}, {5, -2.5f}, {5, -5}, {5, -10}}}}},
      {0, 3, {{kSegments, {{95, 10}, {95, 5}, {95, 2.5f}, {95, -2.5f}, {95, -5}, {95, -10}}}}},
      {0, 0, {}},
      {7, -1, {}},  // unknown codes draw nothing
  };
  for (const Case& c : cases) {
    // Labels any failure with the pair of end codes being drawn.
    SCOPED_TRACE(testing::Message() << "ends " << c.startEnd << ", " << c.endEnd);
    log->startEnd = c.startEnd;
    log->endEnd = c.endEnd;
    ExpectLines(Draw(), Join({EndMarks(), PlainHalf(1), PlainHalf(-1), c.shapes}));
  }
}

TEST_F(LogElevationTest, DowelHolesAreDashedAxisBetweenDashedWalls) {
  log->nDowelHoles = 1;
  // The hole list is indexed from 1. The axis at 40 reaches 1 past both faces (11 … −11); the
  // walls at 39 and 41 span 10 … −10.
  log->dowelHoles[1] = 40;
  const std::vector<Expected> hole{
      {kSegments, {{40, 11}, {40, 2}, {40, 1}, {40, -1}, {40, -2}, {40, -11}}},
      {kSegments, {{41, 10}, {41, 5}, {41, 2.5f}, {41, -2.5f}, {41, -5}, {41, -10}}},
      {kSegments, {{39, 10}, {39, 5}, {39, 2.5f}, {39, -2.5f}, {39, -5}, {39, -10}}},
  };
  ExpectLines(Draw(), Join({EndMarks(), PlainHalf(1), PlainHalf(-1), hole}));

  // In a half log the walls span only the half that is drawn.
  log->edgeHalf = 1;
  // The walls stop at 0, so their last points all sit at 0; the axis keeps its full length.
  const std::vector<Expected> halfHole{
      {kSegments, {{40, 11}, {40, 2}, {40, 1}, {40, -1}, {40, -2}, {40, -11}}},
      {kSegments, {{41, 10}, {41, 5}, {41, 2.5f}, {41, 0}, {41, 0}, {41, 0}}},
      {kSegments, {{39, 10}, {39, 5}, {39, 2.5f}, {39, 0}, {39, 0}, {39, 0}}},
  };
  ExpectLines(Draw(), Join({EndMarks(), {{kLine, {{0, 0}, {100, 0}}}}, PlainHalf(1), halfHole}));
}

TEST_F(LogElevationTest, PointsAreScaledBySheetScale) {
  // SheetScale is shared state: it is set back to 1 before the unscaled draw, so the 0.2 does not
  // carry into later tests.
  drawings::SheetScale() = 0.2f;
  AddCut(*log, kTop, 50, 20, 5, model::kCutNotch);
  const CapturedList list = Draw();
  drawings::SheetScale() = 1.0f;
  const CapturedList full = Draw();
  ASSERT_EQ(list.lines.size(), full.lines.size());
  for (std::size_t k = 0; k < list.lines.size(); ++k) {
    std::vector<XY> scaled;
    // Each expected point is 0.2 of the matching point of the unscaled sketch, line for line.
    for (const graphics::Point3& p : full.lines[k].points)
      scaled.push_back({0.2f * p.x, 0.2f * p.y});
    EXPECT_TRUE(LineIs(list.lines[k], full.lines[k].type, scaled)) << "line " << k;
  }
}

TEST_F(LogElevationTest, SketchIsAListOfItsOwn) {
  // Leaves a text and an unfinished line at (500, 500) in the buffer; the exact expected sketch
  // shows Draw starts a list of its own without them.
  graphics::BUF_CLEAR();
  graphics::BUF_TEXT("old", {}, {1, 0, 0}, {0, 1, 0}, 0);
  graphics::BUF_NEWLINE(kLine);
  graphics::BUF_POINT(500, 500, 0);
  ExpectLines(Draw(), Join({EndMarks(), PlainHalf(1), PlainHalf(-1)}));
}

}  // namespace
