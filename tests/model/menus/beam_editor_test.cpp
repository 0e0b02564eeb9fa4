// The beam editor driven by keys: typed height, offset and overhangs, axis
// numbers of the beam's own family taken and of the other family or of no
// axis refused, and the position picked again in the start axis's plane with
// the working plane given back, also when the pick is given up.
#include "model/menus/beam_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "model/beam_edits.h"
#include "model/menus/house_plan_fixture.h"
#include "model/menus/wall_plane.h"

namespace {

using kelmira::test_support::HousePlanTest;

// Y axes 1 … 3 at 0, 300, 600; X axes 4 and 5 at 0 and 500. Beam 1 along Y
// between Y axes 1 and 3 at X 100, beam 2 along X between the X axes.
class BeamEditorTest : public HousePlanTest {
 protected:
  void SetUp() override {
    HousePlanTest::SetUp();
    model::Project& p = Grid({0.0f, 500.0f}, {0.0f, 300.0f, 600.0f});
    model::AddBeam(p, model::BeamThrough(p, 1, 3, 100.0f, 0.0f, 280.0f));
    model::AddBeam(p, model::BeamThrough(p, 4, 5, 0.0f, 250.0f, 280.0f));
    model::GenerateLogs(p);
  }

  unsigned char Edit(int b, const std::string& keys) {
    return Run([=](unsigned char& k) { model::BeamEditor(b, k); }, keys);
  }
  static model::Beam& BeamOf(int b) { return model::TheProject().beams[b]; }
};

TEST_F(BeamEditorTest, TypedValuesGoIntoTheBeam) {
  EXPECT_EQ(Edit(1, "4300{Enter}5120{Enter}715{Enter}8-5{Enter}3q"), 'q');
  EXPECT_EQ(BeamOf(1).height, 300.0f);
  EXPECT_EQ(BeamOf(1).fixedCoordinate, 120.0f);
  EXPECT_EQ(BeamOf(1).overhang1, 15.0f);
  EXPECT_EQ(BeamOf(1).overhang2, -5.0f);
  EXPECT_EQ(BeamOf(2).height, 280.0f);
  EXPECT_TRUE(LogsAreCurrent());
  const model::Log& log = model::TheProject().logs[1];
  EXPECT_EQ(log.x, 120.0f);
  EXPECT_EQ(log.y, -7.0f - 15.0f);
}

TEST_F(BeamEditorTest, OnlyAxesOfTheBeamsFamilyAreTaken) {
  struct Case {
    int beam;
    const char* keys;  // a message takes one key after each refusal
    int axis1, axis2;
  };
  const Case cases[] = {
      {1, "12{Enter}{Esc}", 2, 3},              // Y axis 2
      {1, "24{Enter} {Esc}", 2, 3},             // X axis 4: the other family
      {1, "10{Enter} 2-1{Enter} {Esc}", 2, 3},  // no axis
      {1, "29{Enter} {Esc}", 2, 3},             // beyond the axes
      {2, "11{Enter} 24{Enter}{Esc}", 4, 4},    // Y axis 1 refused; X axis 4 taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Edit(c.beam, c.keys);
    EXPECT_EQ(BeamOf(c.beam).axis1, c.axis1);
    EXPECT_EQ(BeamOf(c.beam).axis2, c.axis2);
  }
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(BeamEditorTest, PositionIsPickedInTheStartAxisPlane) {
  const graphics::WorkingPlane plan = graphics::TheViewState().workingPlane;
  // Typed coordinates in the plane of Y axis 1.
  EXPECT_EQ(Edit(1, "6G210{Enter}0{Enter}266{Enter}{Esc}"), 27);
  EXPECT_EQ(BeamOf(1).fixedCoordinate, 210.0f);
  EXPECT_EQ(BeamOf(1).height, 266.0f);
  EXPECT_FALSE(model::InWallPlane());
  EXPECT_EQ(graphics::TheViewState().workingPlane.e3.z, plan.e3.z);
  // A beam along X takes the point's Y.
  Edit(2, "6G10{Enter}333{Enter}200{Enter}{Esc}");
  EXPECT_EQ(BeamOf(2).fixedCoordinate, 333.0f);
  EXPECT_EQ(BeamOf(2).height, 200.0f);
  // Giving the pick up ends the editor with its key and changes nothing.
  EXPECT_EQ(Edit(1, "6{Esc}"), 27);
  EXPECT_EQ(BeamOf(1).fixedCoordinate, 210.0f);
  EXPECT_FALSE(model::InWallPlane());
  EXPECT_EQ(graphics::TheViewState().workingPlane.e3.z, plan.e3.z);
  EXPECT_TRUE(LogsAreCurrent());
}

}  // namespace
