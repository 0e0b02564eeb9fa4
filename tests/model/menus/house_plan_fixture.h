// Fixture of the tests that place things in a wall's or an axis's plane: the
// plan fixture with the house drawing as the picture, so that fitting the
// view to a plane frames what is drawn there, and no plane left entered after
// a test.
#pragma once

#include "drawings/house_drawing.h"
#include "graphics/view_hooks.h"
#include "model/menus/plan_fixture.h"
#include "model/menus/wall_plane.h"

namespace kelmira::test_support {

class HousePlanTest : public PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    graphics::WID_RIS = [] {
      ++pictures;
      drawings::DrawHouse();
    };
  }
  void TearDown() override {
    while (model::InWallPlane()) model::LeaveWallPlane();
    PlanTest::TearDown();
  }
};

}  // namespace kelmira::test_support
