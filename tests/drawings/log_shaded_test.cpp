// Shaded logs: the hexagonal section at the ends, the top and bottom faces
// broken at the cuts with the cut floors, the side strips narrowing round a
// notch, half logs, the hue of each wall family, and the faces of a log
// turned in the plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "drawings/house_elements.h"
#include "graphics/display_list.h"
#include "graphics/pens.h"
#include "house_fixture.h"

namespace {

using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::CapturedLine;
using kelmira::test_support::CapturedList;
using kelmira::test_support::HouseScreen;

constexpr float kTol = 1e-3f;

bool Eq(float a, float b) { return std::fabs(a - b) <= kTol; }

struct Range {
  float from = 0.0f;
  float to = 0.0f;
  bool operator<(const Range& o) const { return std::tie(from, to) < std::tie(o.from, o.to); }
};

std::ostream& operator<<(std::ostream& out, const Range& r) {
  return out << "[" << r.from << ", " << r.to << "]";
}

bool Same(const std::vector<Range>& a, const std::vector<Range>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!Eq(a[i].from, b[i].from) || !Eq(a[i].to, b[i].to)) return false;
  }
  return true;
}

std::string Text(const std::vector<Range>& ranges) {
  std::ostringstream out;
  for (const Range& r : ranges) out << r << " ";
  return out.str();
}

Range AlongRange(const std::vector<graphics::Point3>& points) {
  Range r{points.front().x, points.front().x};
  for (const auto& p : points) {
    r.from = std::min(r.from, p.x);
    r.to = std::max(r.to, p.x);
  }
  return r;
}

// The faces of a log lying along +X from the origin (its own frame is the
// world's: x along, y across, z up), sorted into kinds.
struct Faces {
  std::vector<CapturedLine> ends;
  std::vector<std::pair<float, Range>> flats;  // height, along
  std::vector<float> flatHalfWidths;
  // Side strips by (half: +1 upper, −1 lower; side: +1 left, −1 right):
  // the centre-height edge and the face edge.
  std::vector<std::tuple<int, int, Range, Range>> strips;
};

Faces Sort(const CapturedList& list, float hw) {
  Faces faces;
  for (const CapturedLine& line : list.lines) {
    EXPECT_EQ(line.type, graphics::kLineQuad);
    EXPECT_EQ(line.points.size(), 4u);
    const auto& q = line.points;
    const bool sameX = std::all_of(q.begin(), q.end(), [&](auto& p) { return Eq(p.x, q[0].x); });
    const bool sameZ = std::all_of(q.begin(), q.end(), [&](auto& p) { return Eq(p.z, q[0].z); });
    if (sameX) {
      faces.ends.push_back(line);
    } else if (sameZ) {
      faces.flats.push_back({q[0].z, AlongRange(q)});
      faces.flatHalfWidths.push_back(std::fabs(q[0].y));
    } else {
      std::vector<graphics::Point3> waist;
      std::vector<graphics::Point3> edge;
      for (const auto& p : q) (Eq(std::fabs(p.y), 1.4f * hw) ? waist : edge).push_back(p);
      EXPECT_EQ(waist.size(), 2u);
      EXPECT_EQ(edge.size(), 2u);
      const int half = edge.at(0).z > 0 ? 1 : -1;
      const int side = q[0].y > 0 ? 1 : -1;
      faces.strips.emplace_back(half, side, AlongRange(waist), AlongRange(edge));
    }
  }
  return faces;
}

std::vector<Range> FlatsAt(const Faces& faces, float z) {
  std::vector<Range> ranges;
  for (const auto& [height, range] : faces.flats) {
    if (Eq(height, z)) ranges.push_back(range);
  }
  return ranges;
}

std::vector<std::pair<Range, Range>> Strips(const Faces& faces, int half, int side) {
  std::vector<std::pair<Range, Range>> result;
  for (const auto& [h, s, waist, edge] : faces.strips) {
    if (h == half && s == side) result.push_back({waist, edge});
  }
  return result;
}

class LogShadedTest : public HouseScreen {
 protected:
  // Log 1 becomes a log 100 long, 20 wide and 14 high along +X from the origin.
  model::Log& PlainLog() {
    model::Project& p = Project();
    model::Log& log = p.logs[1];
    log = model::Log{};
    log.length = 100.0f;
    log.sectionWidth = 20.0f;
    log.courseHeight = 14.0f;
    log.dirX = 1.0f;
    log.family = 1;
    return log;
  }

  static void AddCut(model::Log& log, bool top, float position, float width, float depth,
                     int kind) {
    int& count = top ? log.nTopCuts : log.nBottomCuts;
    auto& cuts = top ? log.topCuts : log.bottomCuts;
    cuts[++count] = {position, 0.0f, width, depth, kind};
  }
};

TEST_F(LogShadedTest, EndsAreHexagonsWidestAtTheCentreHeight) {
  PlainLog();
  drawings::DrawLogShaded(Project(), 1);
  const Faces faces = Sort(CaptureDisplayList(), 10.0f);
  ASSERT_EQ(faces.ends.size(), 4u);
  for (const float x : {0.0f, 100.0f}) {
    std::set<std::tuple<float, float>> corners;
    for (const CapturedLine& end : faces.ends) {
      if (!Eq(end.points[0].x, x)) continue;
      for (const auto& p : end.points) corners.insert({p.y, p.z});
    }
    const std::set<std::tuple<float, float>> hexagon = {{-14, 0}, {14, 0},   {-10, 7},
                                                        {10, 7},  {-10, -7}, {10, -7}};
    EXPECT_EQ(corners, hexagon) << "end at " << x;
  }
  EXPECT_TRUE(Same(FlatsAt(faces, 7.0f), {{0, 100}}));
  EXPECT_TRUE(Same(FlatsAt(faces, -7.0f), {{0, 100}}));
  ASSERT_EQ(faces.strips.size(), 4u);
  for (const int half : {1, -1}) {
    for (const int side : {1, -1}) {
      const auto strips = Strips(faces, half, side);
      ASSERT_EQ(strips.size(), 1u);
      EXPECT_TRUE(Same({strips[0].first, strips[0].second}, {{0, 100}, {0, 100}}));
    }
  }
}

// A notch 20 wide at 40 and a window cut from 70 to 90 in the top: the face
// and its edge open 1.4 half widths round the notch, the centre-height edge
// one half width; an opening cut opens its own width at both.
TEST_F(LogShadedTest, CutsBreakTheFaceAndTheSideStripsAndShowTheirFloors) {
  model::Log& log = PlainLog();
  AddCut(log, true, 40.0f, 20.0f, 3.5f, model::kCutNotch);
  AddCut(log, true, 80.0f, -20.0f, 4.0f, model::kCutOpening);
  AddCut(log, false, 5.0f, 14.0f, 7.0f, model::kCutNotch);
  drawings::DrawLogShaded(Project(), 1);
  const Faces faces = Sort(CaptureDisplayList(), 10.0f);
  EXPECT_TRUE(Same(FlatsAt(faces, 7.0f), {{0, 26}, {54, 70}, {90, 100}}))
      << Text(FlatsAt(faces, 7.0f));
  EXPECT_TRUE(Same(FlatsAt(faces, 3.5f), {{30, 50}}));  // notch floor
  EXPECT_TRUE(Same(FlatsAt(faces, 3.0f), {{70, 90}}));  // window sill
  // The bottom notch (7 each side of 5) reaches past the log start: the face
  // starts at 5 + 1.4 × 7, the floor lies at the centre height from the start.
  EXPECT_TRUE(Same(FlatsAt(faces, -7.0f), {{14.8f, 100}})) << Text(FlatsAt(faces, -7.0f));
  EXPECT_TRUE(Same(FlatsAt(faces, 0.0f), {{0, 12}}));
  for (const int side : {1, -1}) {
    const auto upper = Strips(faces, 1, side);
    ASSERT_EQ(upper.size(), 3u);
    std::vector<Range> waist;
    std::vector<Range> edge;
    for (const auto& [w, e] : upper) {
      waist.push_back(w);
      edge.push_back(e);
    }
    EXPECT_TRUE(Same(waist, {{0, 30}, {50, 70}, {90, 100}})) << Text(waist);
    EXPECT_TRUE(Same(edge, {{0, 26}, {54, 70}, {90, 100}})) << Text(edge);
    const auto lower = Strips(faces, -1, side);
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_TRUE(Same({lower[0].first, lower[0].second}, {{12, 100}, {14.8f, 100}}));
  }
}

TEST_F(LogShadedTest, HalfLogsShowOneHalfAndTheirFlatFace) {
  model::Log& log = PlainLog();
  log.edgeHalf = 1;  // half log at the bottom of the wall: the upper half stays
  drawings::DrawLogShaded(Project(), 1);
  Faces faces = Sort(CaptureDisplayList(), 10.0f);
  EXPECT_EQ(faces.ends.size(), 2u);
  for (const CapturedLine& end : faces.ends) {
    for (const auto& p : end.points) EXPECT_GE(p.z, 0.0f);
  }
  EXPECT_TRUE(Same(FlatsAt(faces, 0.0f), {{0, 100}}));
  EXPECT_TRUE(FlatsAt(faces, -7.0f).empty());
  EXPECT_EQ(Strips(faces, -1, 1).size(), 0u);
  EXPECT_EQ(Strips(faces, 1, 1).size(), 1u);

  log.edgeHalf = -1;  // half log at the top: the lower half stays
  drawings::DrawLogShaded(Project(), 1);
  faces = Sort(CaptureDisplayList(), 10.0f);
  EXPECT_EQ(faces.ends.size(), 2u);
  EXPECT_TRUE(FlatsAt(faces, 7.0f).empty());
  EXPECT_TRUE(Same(FlatsAt(faces, -7.0f), {{0, 100}}));
  EXPECT_TRUE(Same(FlatsAt(faces, 0.0f), {{0, 100}}));
  EXPECT_EQ(Strips(faces, 1, -1).size(), 0u);
}

TEST_F(LogShadedTest, EachWallFamilyHasItsHueAndOtherFamiliesDrawNothing) {
  model::Log& log = PlainLog();
  struct Case {
    int family;
    int hue;
  };
  for (const Case c : {Case{1, 3}, Case{2, 6}, Case{3, 4}, Case{4, 5}}) {
    log.family = c.family;
    graphics::SetDrawColor(15);
    drawings::DrawLogShaded(Project(), 1);
    EXPECT_EQ(graphics::TheDrawingSettings().hueFamily, c.hue) << "family " << c.family;
    EXPECT_EQ(CaptureDisplayList().lines.size(), 10u);
  }
  for (const int family : {0, 5}) {
    log.family = family;
    drawings::DrawLogShaded(Project(), 1);
    EXPECT_TRUE(CaptureDisplayList().lines.empty()) << "family " << family;
  }
}

// A beam between axes given in reverse: length −100 from x = 50, drawn over
// −50 … 50 like a log of length 100 from its other end.
TEST_F(LogShadedTest, ANegativeLengthIsDrawnFromTheOtherEnd) {
  model::Log& log = PlainLog();
  log.x = 50.0f;
  log.length = -100.0f;
  drawings::DrawLogShaded(Project(), 1);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 10u);
  float low = 1e9f;
  float high = -1e9f;
  for (const CapturedLine& line : list.lines) {
    for (const auto& p : line.points) {
      low = std::min(low, p.x);
      high = std::max(high, p.x);
    }
  }
  EXPECT_NEAR(low, -50.0f, kTol);
  EXPECT_NEAR(high, 50.0f, kTol);
}

// A log along (0.6, 0.8) starting at (5, 7) with its centre at 30: every
// corner lies on the log's length, 10 or 14 from its centre line and at a
// height of the section.
TEST_F(LogShadedTest, FacesTurnWithTheLogInThePlan) {
  model::Log& log = PlainLog();
  log.x = 5.0f;
  log.y = 7.0f;
  log.z = 30.0f;
  log.dirX = 0.6f;
  log.dirY = 0.8f;
  drawings::DrawLogShaded(Project(), 1);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 10u);
  for (const CapturedLine& line : list.lines) {
    for (const auto& p : line.points) {
      const float dx = p.x - 5.0f;
      const float dy = p.y - 7.0f;
      const float along = dx * 0.6f + dy * 0.8f;
      const float across = std::fabs(dy * 0.6f - dx * 0.8f);
      const float up = p.z - 30.0f;
      EXPECT_TRUE(along > -kTol && along < 100.0f + kTol) << along;
      if (Eq(up, 0.0f)) {
        EXPECT_NEAR(across, 14.0f, kTol);
      } else {
        EXPECT_NEAR(std::fabs(up), 7.0f, kTol);
        EXPECT_NEAR(across, 10.0f, kTol);
      }
    }
  }
}

}  // namespace
