// The default house on a 1280 × 800 headless screen in standard view 8, as
// start-up shows it, outlined and shaded, compared with reviewed reference
// images.
#include <gtest/gtest.h>

#include <string>

#include "graphics/redraw.h"
#include "house_fixture.h"
#include "support/reference_image.h"

namespace {

using kelmira::test_support::HouseScreen;

class HouseImageTest : public HouseScreen {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;

  void SetUp() override { SetUpScreen(kWidth, kHeight); }

  static std::string Reference(const char* name) {
    return std::string(KELMIRA_TEST_DATA) + "/drawings/fixtures/" + name;
  }

  static testing::AssertionResult Matches(const char* name) {
    return kelmira::test_support::MatchesReferenceImage(
        kelmira::test_support::ScreenRows(0, kHeight), Reference(name));
  }
};

TEST_F(HouseImageTest, DefaultHouseOutlined) {
  StandardViewFitted(8);
  graphics::Redraw();
  EXPECT_TRUE(Matches("house_outlined.png"));
}

TEST_F(HouseImageTest, DefaultHouseShaded) {
  graphics::TheDrawingSettings().fillMode = 1;
  StandardViewFitted(8);
  graphics::Redraw();
  EXPECT_TRUE(Matches("house_shaded.png"));
}

}  // namespace
