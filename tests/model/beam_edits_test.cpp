// Beam data operations: the direction each axis family gives, beams through a
// point between axes picked in either order, the non-parallel and not-an-axis
// refusals, removal closing the gap, and the capacity refusal.
#include "model/beam_edits.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/table_additions.h"
#include "support/log_test_projects.h"

namespace {

using model::BeamAxesCheck;
using model::Project;
using model::Status;

// 5 Y axes (numbers 1 … 5) and 3 X axes (numbers 6 … 8).
std::unique_ptr<Project> Grid() {
  // Each Y axis is added before any X axis, so the five Y axes (at 0 … 400) take numbers 1 … 5 and
  // the three X axes (at 0, 200, 400) take 6 … 8; a cleared project starts with no axes.
  auto p = std::make_unique<Project>();
  kelmira::test_support::ClearProject(*p);
  for (int i = 0; i < 5; ++i) model::AddYAxis(*p, 100.0f * i);
  for (int i = 0; i < 3; ++i) model::AddXAxis(*p, 200.0f * i);
  return p;
}

// Numbers 1 … 5 give family 1 and 6 … 8 give family 2, while 0, a negative number and 9 (one past
// the last axis) give 0; IsBeamAxis must agree with that family for each case.
TEST(BeamEdits, AxisNumbersGiveTheBeamFamily) {
  auto p = Grid();
  struct Case {
    int axis;
    int direction;
  };
  for (const Case c :
       {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{0, 0}, Case{-3, 0}, Case{9, 0}}) {
    SCOPED_TRACE(c.axis);
    EXPECT_EQ(model::BeamDirectionOfAxis(*p, c.axis), c.direction);
    EXPECT_EQ(model::IsBeamAxis(*p, 1, c.axis), c.direction == 1);
    EXPECT_EQ(model::IsBeamAxis(*p, 2, c.axis), c.direction == 2);
  }
}

TEST(BeamEdits, PickedAxesAreCheckedAndOrdered) {
  auto p = Grid();
  // The order of the two picks does not matter, as (5, 2) and (8, 6) pass; one axis from each
  // family is refused as not parallel, and any number outside 1 … 8 is refused as not an axis.
  EXPECT_EQ(model::CheckBeamAxes(*p, 5, 2), BeamAxesCheck::kOk);
  EXPECT_EQ(model::CheckBeamAxes(*p, 8, 6), BeamAxesCheck::kOk);
  EXPECT_EQ(model::CheckBeamAxes(*p, 2, 6), BeamAxesCheck::kNotParallel);
  EXPECT_EQ(model::CheckBeamAxes(*p, 7, 3), BeamAxesCheck::kNotParallel);
  EXPECT_EQ(model::CheckBeamAxes(*p, 0, 3), BeamAxesCheck::kNotAxes);
  EXPECT_EQ(model::CheckBeamAxes(*p, 3, 9), BeamAxesCheck::kNotAxes);

  // Axes picked as 5, 2 are stored lower first (2, 5). A family-1 beam keeps the first coordinate
  // (130) as its fixed coordinate and the third value as its height, and it starts with no
  // overhangs.
  const model::Beam alongY = model::BeamThrough(*p, 5, 2, 130.0f, 250.0f, 280.0f);
  EXPECT_EQ(alongY.direction, 1);
  EXPECT_EQ(alongY.axis1, 2);
  EXPECT_EQ(alongY.axis2, 5);
  EXPECT_EQ(alongY.fixedCoordinate, 130.0f);
  EXPECT_EQ(alongY.height, 280.0f);
  EXPECT_EQ(alongY.overhang1, 0.0f);
  EXPECT_EQ(alongY.overhang2, 0.0f);

  // A family-2 beam keeps the second coordinate (250) instead.
  const model::Beam alongX = model::BeamThrough(*p, 6, 8, 130.0f, 250.0f, 280.0f);
  EXPECT_EQ(alongX.direction, 2);
  EXPECT_EQ(alongX.axis1, 6);
  EXPECT_EQ(alongX.axis2, 8);
  EXPECT_EQ(alongX.fixedCoordinate, 250.0f);
}

TEST(BeamEdits, RemovalMovesEveryFieldDown) {
  auto p = Grid();
  // The aggregate's fields run direction, fixedCoordinate, height, axis1, axis2, overhang1,
  // overhang2, as the checks on the moved beam below confirm.
  model::AddBeam(*p, {1, 10.0f, 100.0f, 1, 2, 0.0f, 0.0f});
  model::AddBeam(*p, {2, 20.0f, 200.0f, 6, 8, 5.0f, 7.0f});
  model::AddBeam(*p, {1, 30.0f, 300.0f, 3, 4, 1.0f, 2.0f});
  // Beams are numbered from 1, so removing beam 1 moves the old beams 2 and 3 into slots 1 and 2.
  EXPECT_EQ(model::RemoveBeam(*p, 1), Status::Ok);
  ASSERT_EQ(p->nBeams, 2);
  const model::Beam& b = p->beams[1];
  EXPECT_EQ(b.direction, 2);
  EXPECT_EQ(b.fixedCoordinate, 20.0f);
  EXPECT_EQ(b.height, 200.0f);
  EXPECT_EQ(b.axis1, 6);
  EXPECT_EQ(b.axis2, 8);
  EXPECT_EQ(b.overhang1, 5.0f);
  EXPECT_EQ(b.overhang2, 7.0f);
  EXPECT_EQ(p->beams[2].fixedCoordinate, 30.0f);
  // After the removal, 3 is past the count and 0 is below the 1-based range; both are refused and
  // leave the count unchanged.
  EXPECT_EQ(model::RemoveBeam(*p, 3), Status::BadIndex);
  EXPECT_EQ(model::RemoveBeam(*p, 0), Status::BadIndex);
  EXPECT_EQ(p->nBeams, 2);
}

TEST(BeamEdits, TheHundredAndSixtyFirstBeamIsRefused) {
  auto p = Grid();
  // Beam b gets fixed coordinate b, so the last slot holding 160 shows that kMaxBeams beams, 160
  // of them, were all accepted.
  for (int b = 1; b <= model::kMaxBeams; ++b) {
    ASSERT_EQ(model::AddBeam(*p, model::BeamThrough(*p, 1, 2, 1.0f * b, 0.0f, 0.0f)), Status::Ok);
  }
  EXPECT_EQ(model::AddBeam(*p, model::BeamThrough(*p, 1, 2, 0.0f, 0.0f, 0.0f)),
            Status::CapacityFull);
  EXPECT_EQ(p->nBeams, model::kMaxBeams);
  EXPECT_EQ(p->beams[model::kMaxBeams].fixedCoordinate, 160.0f);
}

}  // namespace
