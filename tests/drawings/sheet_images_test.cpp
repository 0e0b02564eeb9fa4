// The sheets on a 1024 × 768 headless screen in each language, compared with
// reviewed reference images: the development of the first wall in the
// development order, the first log-table sheet and the first cutting-plan
// page of the default house.
#include <gtest/gtest.h>

#include <string>

#include "drawings/cutting_plan.h"
#include "drawings/development_extent.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/wall_development_drawing.h"
#include "drawings/wall_order.h"
#include "graphics/redraw.h"
#include "house_fixture.h"
#include "support/reference_image.h"

namespace {

using kelmira::test_support::HouseScreen;

// One language a test runs in: `code` goes into the language setting and the axis letters, and
// `suffix` picks the reference image and names the instance.
struct Language {
  int code;
  const char* suffix;
};
constexpr Language kLanguages[] = {
    {base::kRussian, "ru"}, {base::kPolish, "pl"}, {base::kEnglish, "en"}};

class SheetImageTest : public HouseScreen, public testing::WithParamInterface<Language> {
 protected:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  // The screen is set up before the sheet state is reset and the language is chosen, so each
  // parameter draws from the same clean start.
  void SetUp() override {
    SetUpScreen(kWidth, kHeight);
    drawings::ResetSheetState();
    base::Language() = GetParam().code;
    base::SelectAxisLetters(GetParam().code);
  }
  // The cutting-plan figures are cleared here too, so figures computed by CuttingPlanPage do not
  // carry into later tests.
  void TearDown() override {
    drawings::ResetSheetState();
    drawings::TheCuttingPlanFigures() = {};
    HouseScreen::TearDown();
  }

  // For Development in Polish the reference is
  // KELMIRA_TEST_DATA/drawings/fixtures/development_pl.png, compared with all 768 rows of the
  // screen.
  static testing::AssertionResult Matches(const std::string& name) {
    const std::string reference = std::string(KELMIRA_TEST_DATA) + "/drawings/fixtures/" + name +
                                  "_" + GetParam().suffix + ".png";
    return kelmira::test_support::MatchesReferenceImage(
        kelmira::test_support::ScreenRows(0, kHeight), reference);
  }
};

TEST_P(SheetImageTest, Development) {
  // The current wall is the one at position 1 of the development order of the fixture's project.
  drawings::TheSheetState().currentWall = drawings::BuildWallOrder(Project()).At(1);
  drawings::FitDevelopmentScale(210.0f, 120.0f);
  drawings::EnterSheetPicture(drawings::DrawWallDevelopment);
  graphics::FitView();
  EXPECT_TRUE(Matches("development"));
}

TEST_P(SheetImageTest, LogTableSheet) {
  drawings::SheetScale() = Output().TableScale;
  drawings::EnterSheetPicture(drawings::DrawLogTables);
  graphics::ZoomRect(0.0f, 0.0f, 290.0f, 210.0f);  // sheet 1
  graphics::Redraw();
  EXPECT_TRUE(Matches("log_table"));
}

TEST_P(SheetImageTest, CuttingPlanPage) {
  // The plan is computed before its sheet is entered, so the drawing has figures to show.
  drawings::ComputeProgramCuttingPlan();
  drawings::SheetScale() = Output().PlanScale;
  drawings::EnterSheetPicture(drawings::DrawProgramCuttingPlan);
  graphics::ZoomRect(0.0f, -8.0f, 230.0f, 290.0f);  // page 1
  graphics::Redraw();
  EXPECT_TRUE(Matches("cutting_plan"));
}

// Each test runs once per language and is named by its suffix, e.g.
// Languages/SheetImageTest.Development/ru.
INSTANTIATE_TEST_SUITE_P(Languages, SheetImageTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.suffix);
                         });

}  // namespace
