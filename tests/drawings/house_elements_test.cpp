// Element lists of the house picture built on the default house and on small
// hand-made cases: axis bands and lines with their screen-sized name bubbles,
// nodes, wall outlines of lower and raised walls with gables, openings and
// log splits, dowels, beams against their logs, and logs in outline.
#include "drawings/house_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "drawings/log_elevation.h"
#include "drawings/sheet_scale.h"
#include "house_fixture.h"
#include "model/log_generation.h"
#include "model/table_additions.h"

namespace {

using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::CapturedLine;
using kelmira::test_support::CapturedList;
using kelmira::test_support::HouseScreen;
using kelmira::test_support::PointText;

struct P {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

constexpr float kTolerance = 1e-3f;

bool Near(const graphics::Point3& a, const P& b, float tolerance = kTolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
         std::fabs(a.z - b.z) <= tolerance;
}

testing::AssertionResult LinesAre(const CapturedList& list,
                                  const std::vector<std::vector<P>>& expected) {
  bool same = list.lines.size() == expected.size();
  for (std::size_t i = 0; same && i < expected.size(); ++i) {
    const CapturedLine& line = list.lines[i];
    same = line.type == graphics::kLinePolyline && line.points.size() == expected[i].size();
    for (std::size_t k = 0; same && k < expected[i].size(); ++k) {
      same = Near(line.points[k], expected[i][k]);
    }
  }
  if (same) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "actual\n" << list << "expected\n";
  for (const auto& line : expected) {
    for (const P& p : line) failure << " (" << p.x << ", " << p.y << ", " << p.z << ")";
    failure << "\n";
  }
  return failure;
}

class HouseElementTest : public HouseScreen {};

// Default house: X axes 20 (+1) and 580 (−1), Y axes 30 (+1) and 400 (−1),
// section 14, so the faces of the walls lie 14 cm inside the axes.
TEST_F(HouseElementTest, AxisBandsLieAtTheWallFacesBetweenTheFirstAndLastAxisOfTheOtherFamily) {
  const model::Project& p = Project();
  struct Case {
    int axis;
    std::vector<std::vector<P>> lines;
  };
  const std::vector<Case> cases = {
      {1, {{{20, 30, 0}, {580, 30, 0}}, {{20, 44, 0}, {580, 44, 0}}}},
      {2, {{{20, 386, 0}, {580, 386, 0}}, {{20, 400, 0}, {580, 400, 0}}}},
      {3, {{{20, 30, 0}, {20, 400, 0}}, {{34, 30, 0}, {34, 400, 0}}}},
      {4, {{{566, 30, 0}, {566, 400, 0}}, {{580, 30, 0}, {580, 400, 0}}}},
  };
  for (const Case& c : cases) {
    drawings::DrawAxisBand(p, c.axis);
    EXPECT_TRUE(LinesAre(CaptureDisplayList(), c.lines)) << "axis " << c.axis;
  }
  // The span is bounded by index, not by position.
  Project().xAxes[1].position = 700.0f;
  drawings::DrawAxisBand(p, 1);
  EXPECT_TRUE(
      LinesAre(CaptureDisplayList(), {{{700, 30, 0}, {580, 30, 0}}, {{700, 44, 0}, {580, 44, 0}}}));
  drawings::DrawAxisBand(p, 5);
  EXPECT_EQ(CaptureDisplayList().lines.size(), 0u) << "no axis 5";
}

TEST_F(HouseElementTest, AxisLineCarriesItsNameInABubbleFortyPixelsBeforeTheGrid) {
  base::AxisLetters() = std::string(base::kLatinAxisLetters);
  PlanView(2.0f);  // two centimetres per pixel
  const model::Project& p = Project();

  drawings::DrawAxisLine(p, 2);  // Y axis 2 at y = 400
  CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 2u) << list;
  EXPECT_TRUE(LinesAre({{list.lines[0]}, {}}, {{{20, 400, 0}, {580, 400, 0}}}));
  const CapturedLine& circle = list.lines[1];
  ASSERT_EQ(circle.points.size(), 19u);
  EXPECT_EQ(circle.type, graphics::kLinePolyline);
  // Radius 10 pixels around (20 − 40 pixels, 400).
  EXPECT_TRUE(Near(circle.points.front(), {-40, 400, 0})) << PointText(circle.points.front());
  EXPECT_TRUE(Near(circle.points[9], {-80, 400, 0}, 0.01f)) << PointText(circle.points[9]);
  EXPECT_TRUE(Near(circle.points.back(), {-40, 400, 0}, 0.01f)) << PointText(circle.points.back());
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "B");
  EXPECT_TRUE(Near(list.texts[0].p0, {-70, 390, 0}));
  EXPECT_TRUE(Near(list.texts[0].p1, {-50, 390, 0}));
  EXPECT_TRUE(Near(list.texts[0].p2, {-70, 410, 0}));

  drawings::DrawAxisLine(p, 3);  // X axis 1 at x = 20, bubble below Y axis 1
  list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 2u);
  EXPECT_TRUE(LinesAre({{list.lines[0]}, {}}, {{{20, 30, 0}, {20, 400, 0}}}));
  EXPECT_TRUE(Near(list.lines[1].points.front(), {40, -50, 0}));
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "1");
}

// In a turned view the bubble stays a circle of 10 pixels facing the viewer.
TEST_F(HouseElementTest, NameBubbleLiesInTheScreenPlaneWithAConstantPixelSize) {
  for (const float scale : {0.5f, 3.0f}) {
    graphics::LoadStandardView(8);
    graphics::ApplyViewMatrix();
    View().scaleX = View().scaleY = View().scaleZ = scale;
    drawings::DrawAxisLine(Project(), 1);
    const CapturedList list = CaptureDisplayList();
    ASSERT_EQ(list.lines.size(), 2u);
    const graphics::Point3 c = graphics::WorldToView(20.0f - 40.0f * scale, 30.0f, 0.0f);
    for (const graphics::Point3& q : list.lines[1].points) {
      const graphics::Point3 v = graphics::WorldToView(q.x, q.y, q.z);
      EXPECT_NEAR(std::hypot(v.x - c.x, v.y - c.y) / scale, 10.0, 1e-3) << PointText(q);
      EXPECT_NEAR(v.z, c.z, 1e-3 * scale);
    }
    const auto& t = list.texts.at(0);
    const graphics::Point3 v0 = graphics::WorldToView(t.p0.x, t.p0.y, t.p0.z);
    const graphics::Point3 v1 = graphics::WorldToView(t.p1.x, t.p1.y, t.p1.z);
    const graphics::Point3 v2 = graphics::WorldToView(t.p2.x, t.p2.y, t.p2.z);
    EXPECT_NEAR((v1.x - v0.x) / scale, 10.0, 1e-3);  // base line along screen X
    EXPECT_NEAR(v1.y - v0.y, 0.0, 1e-3);
    EXPECT_NEAR((v2.y - v0.y) / scale, 10.0, 1e-3);  // height along screen Y
    EXPECT_NEAR((c.x - v0.x) / scale, 5.0, 1e-3);    // centred on the bubble
  }
}

TEST_F(HouseElementTest, AxisNamesAreLettersForYAxesAndNumbersForXAxes) {
  model::Project& p = Project();
  ASSERT_EQ(model::AddYAxis(p, 700.0f, 0), model::Status::Ok);  // three Y axes now
  base::AxisLetters() = std::string(base::kLatinAxisLetters);
  EXPECT_EQ(drawings::AxisName(p, 1), "A");
  EXPECT_EQ(drawings::AxisName(p, 3), "C");
  EXPECT_EQ(drawings::AxisName(p, 4), "1");
  EXPECT_EQ(drawings::AxisName(p, 5), "2");
  base::AxisLetters() = base::CyrillicAxisLetters();
  EXPECT_EQ(drawings::AxisName(p, 2), base::ToCp866("Б"));
}

TEST_F(HouseElementTest, NodesAreSinglePointsAtTheAxisCrossings) {
  const std::vector<P> nodes = {{20, 30, 0}, {20, 400, 0}, {580, 30, 0}, {580, 400, 0}};
  for (int n = 1; n <= 4; ++n) {
    drawings::DrawNode(Project(), n);
    EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{nodes[n - 1]}})) << "node " << n;
  }
  drawings::DrawNode(Project(), 5);
  EXPECT_TRUE(CaptureDisplayList().lines.empty());
}

// Wall 1 (family 1) stands on X axis 1: centre line x = 27 from y = 37 to 393.
// Wall 3 (family 2) on Y axis 1: y = 37 from x = 27 to 573. Courses 1 … 16 of 14 cm.
TEST_F(HouseElementTest, WallOutlineFramesTheCoursesWithProjectionsAndGableSteps) {
  model::Project& p = Project();
  drawings::DrawWallOutline(p, 1);
  EXPECT_TRUE(
      LinesAre(CaptureDisplayList(), {{{27, 30, 7}, {27, 30, -7}, {27, 400, -7}, {27, 400, 7}},
                                      {{27, 30, 217}, {27, 400, 217}},
                                      {{27, 30, 7}, {27, 30, 217}},
                                      {{27, 400, 7}, {27, 400, 217}}}));
  // The raised family stands half a course higher.
  drawings::DrawWallOutline(p, 3);
  EXPECT_TRUE(
      LinesAre(CaptureDisplayList(), {{{20, 37, 14}, {20, 37, 0}, {580, 37, 0}, {580, 37, 14}},
                                      {{20, 37, 224}, {580, 37, 224}},
                                      {{20, 37, 14}, {20, 37, 224}},
                                      {{580, 37, 14}, {580, 37, 224}}}));
  // Family 3 has the parity of family 1: it is not raised, as its logs are not.
  p.walls[3].family = 3;
  drawings::DrawWallOutline(p, 3);
  EXPECT_NEAR(CaptureDisplayList().lines.at(0).points.at(0).z, 7.0f, kTolerance);

  // A gable tier on wall 1: courses 17 … 19, ends stepping in by 5 cm a course.
  model::Wall& wall = p.walls[1];
  wall.nTiers = 2;
  model::Tier& gable = wall.tiers[2];
  gable = wall.tiers[1];
  gable.lowerCourse = 17;
  gable.upperCourse = 19;
  gable.startProjection = 3.0f;
  gable.startGableStep = -5.0f;
  gable.endProjectionAtEnd = 7.0f;
  gable.endGableStep = -10.0f;
  drawings::DrawWallOutline(p, 1);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 8u) << list;
  CapturedList second;
  second.lines.assign(list.lines.begin() + 4, list.lines.end());
  EXPECT_TRUE(LinesAre(second, {{{27, 34, 231}, {27, 34, 217}, {27, 400, 217}, {27, 400, 231}},
                                {{27, 44, 259}, {27, 380, 259}},
                                {{27, 34, 231}, {27, 44, 259}},
                                {{27, 400, 231}, {27, 380, 259}}}));
}

TEST_F(HouseElementTest, OpeningsAreRectanglesInTheWallPlaneAndLogSplitsMarkers) {
  model::Project& p = Project();
  // Wall 1's window: type 1 (100 × 100) at offset 100, sill 100.
  drawings::DrawOpening(p, 1, 1);
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{27, 137, 100}, {27, 237, 100}},
                                              {{27, 237, 100}, {27, 237, 200}},
                                              {{27, 237, 200}, {27, 137, 200}},
                                              {{27, 137, 200}, {27, 137, 100}}}));
  // Wall 3's door: type 2 (100 × 200) at offset 300, sill 14.
  drawings::DrawOpening(p, 3, 2);
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{327, 37, 14}, {427, 37, 14}},
                                              {{427, 37, 14}, {427, 37, 214}},
                                              {{427, 37, 214}, {327, 37, 214}},
                                              {{327, 37, 214}, {327, 37, 14}}}));
  // A free opening takes its own sizes; a log split is a marker half way up.
  model::Opening free;
  free.offset = 50.0f;
  free.sillHeight = 30.0f;
  free.openingKind = model::kFreeOpening;
  free.width = 20.0f;
  free.height = 40.0f;
  ASSERT_EQ(model::AddOpening(p, 2, free), model::Status::Ok);
  drawings::DrawOpening(p, 2, 1);
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{573, 87, 30}, {573, 107, 30}},
                                              {{573, 107, 30}, {573, 107, 70}},
                                              {{573, 107, 70}, {573, 87, 70}},
                                              {{573, 87, 70}, {573, 87, 30}}}));
  p.walls[2].openings[1].openingKind = model::kLogSplit;
  drawings::DrawOpening(p, 2, 1);
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{573, 87, 50}}}));
  drawings::DrawOpening(p, 2, 2);
  EXPECT_TRUE(CaptureDisplayList().lines.empty()) << "wall 2 has one opening";
}

TEST_F(HouseElementTest, DowelsAreVerticalLinesFromTheirBottomToTheirTopHeight) {
  drawings::DrawDowel(Project(), 1, 1);
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{27, 117, 87}, {27, 117, 220}}}));
  drawings::DrawDowel(Project(), 1, 2);
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{27, 257, 87}, {27, 257, 220}}}));
  drawings::DrawDowel(Project(), 2, 1);
  EXPECT_TRUE(CaptureDisplayList().lines.empty());
}

// A beam's line runs exactly along its log, in both directions.
TEST_F(HouseElementTest, BeamLinesSpanTheAxisFacesWithTheirOverhangsLikeTheirLogs) {
  model::Project& p = Project();
  drawings::DrawBeam(p, 1);  // direction 1 at x = 450, overhangs 50 and 7
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{450, -20, 210}, {450, 407, 210}}}));

  model::Beam beam;
  beam.direction = 2;
  beam.fixedCoordinate = 200.0f;
  beam.height = 150.0f;
  beam.axis1 = 3;  // X axis 1
  beam.axis2 = 4;  // X axis 2
  beam.overhang1 = 10.0f;
  beam.overhang2 = 20.0f;
  ASSERT_EQ(model::AddBeam(p, beam), model::Status::Ok);
  drawings::DrawBeam(p, 3);
  EXPECT_TRUE(LinesAre(CaptureDisplayList(), {{{10, 200, 150}, {600, 200, 150}}}));

  model::GenerateLogs(p);
  for (int i = 1; i <= p.nLogs; ++i) {
    const model::Log& log = p.logs[i];
    if (log.wall != 0) continue;
    drawings::DrawBeam(p, log.pieceNumber);
    const CapturedList list = CaptureDisplayList();
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_TRUE(Near(list.lines[0].points[0], {log.x, log.y, log.z})) << "beam " << log.pieceNumber;
    EXPECT_TRUE(Near(list.lines[0].points[1],
                     {log.x + log.length * log.dirX, log.y + log.length * log.dirY, log.z}));
  }
}

// Every point (u, v) of the elevation sketch stands at u along the log and v
// above its centre, whatever the sheets' scale is.
TEST_F(HouseElementTest, LogOutlineIsItsElevationSketchStoodUpInTheWallPlane) {
  model::Project& p = Project();
  drawings::SheetScale() = 0.2f;
  // Log 20 of the default house: wall 1 (along +Y) with notches, holes and a
  // window cut; the last wall log runs along +X.
  for (const int i : {20, 60}) {
    const model::Log& log = p.logs[i];
    drawings::SheetScale() = 1.0f;
    drawings::DrawLogElevation(log);
    const CapturedList sketch = CaptureDisplayList();
    drawings::SheetScale() = 0.2f;
    drawings::DrawLog3D(p, i);
    const CapturedList placed = CaptureDisplayList();
    EXPECT_EQ(drawings::SheetScale(), 0.2f) << "the sheets keep their scale";
    ASSERT_EQ(placed.lines.size(), sketch.lines.size());
    ASSERT_GT(sketch.lines.size(), 4u);
    for (std::size_t l = 0; l < sketch.lines.size(); ++l) {
      ASSERT_EQ(placed.lines[l].type, sketch.lines[l].type);
      ASSERT_EQ(placed.lines[l].points.size(), sketch.lines[l].points.size());
      for (std::size_t k = 0; k < sketch.lines[l].points.size(); ++k) {
        const graphics::Point3& s = sketch.lines[l].points[k];
        EXPECT_TRUE(Near(placed.lines[l].points[k],
                         {log.x + s.x * log.dirX, log.y + s.x * log.dirY, log.z + s.y}))
            << "log " << i << " line " << l << " point " << k;
      }
    }
  }
}

TEST_F(HouseElementTest, LogLabelWritesCourseAndLengthCentredAlongTheLog) {
  model::Project& p = Project();
  model::Log& log = p.logs[1];
  log.x = 100.0f;
  log.y = 50.0f;
  log.z = 21.0f;
  log.dirX = 0.0f;
  log.dirY = 1.0f;
  log.course = 5;
  log.length = 533.5f;  // rounds to the even 534
  log.courseHeight = 20.0f;
  drawings::DrawLogLabel3D(p, 1);
  const CapturedList list = CaptureDisplayList();
  EXPECT_TRUE(list.lines.empty());
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "  5  534");
  // Characters 9 high (0.9 of half the course), 8 of them: 72 along the log.
  const float a = (533.5f - 72.0f) / 2.0f;
  EXPECT_TRUE(Near(list.texts[0].p0, {100, 50 + a, 21}));
  EXPECT_TRUE(Near(list.texts[0].p1, {100, 50 + a + 72, 21}));
  EXPECT_TRUE(Near(list.texts[0].p2, {100, 50 + a, 30}));

  log.course = 123;
  log.length = 80.4f;
  drawings::DrawLogLabel3D(p, 1);
  EXPECT_EQ(CaptureDisplayList().texts.at(0).text, "123  80");
}

}  // namespace
