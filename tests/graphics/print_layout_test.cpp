// Printing arithmetic: fitting a picture to one sheet, sheet counts, the step
// from sheet to sheet, the map from view coordinates to dots in both
// orientations, the sheet outlines against that map, corner marks and the
// default page.
#include "graphics/print_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graphics/corner_marks.h"
#include "graphics/printer_state.h"
#include "graphics/sheet_frames.h"

namespace {

using graphics::DotPoint;
using graphics::PrinterState;
using graphics::ThePrinterState;

constexpr float kDot600 = 25.4f / 600.0f;

class PrintLayout : public testing::Test {
 protected:
  void SetUp() override { graphics::ResetPrinterState(); }
  void TearDown() override { graphics::ResetPrinterState(); }

  static PrinterState& State() { return ThePrinterState(); }
};

TEST_F(PrintLayout, FitTurnsAPictureWiderThanTallAndKeepsTheOthers) {
  struct Case {
    float w, h;
    int orientation;
    float scale;
  };
  // Sheet 200 × 287 mm.
  const std::vector<Case> cases = {
      {300, 100, 1, 287.0f / 300.0f},  // turned: 287 along X, 200 along Y
      {100, 300, 0, 287.0f / 300.0f},
      {100, 100, 0, 2.0f},        // a square keeps orientation 0
      {0, 50, 0, 1.0f},           // no width: 1 across, the smaller wins
      {80, 0, 1, 287.0f / 80.0f}  // no height: the X scale
  };
  for (const Case& c : cases) {
    State().SheetSize = {200.0f, 287.0f};
    float scale = 0.0f;
    int orientation = -1;
    graphics::FitPrintScale(10.0f, 20.0f, 10.0f + c.w, 20.0f + c.h, scale, orientation);
    EXPECT_EQ(orientation, c.orientation) << c.w << " x " << c.h;
    EXPECT_NEAR(scale, c.scale, 1e-5f) << c.w << " x " << c.h;
  }
}

TEST_F(PrintLayout, FittedWidePictureTakesExactlyOneSheet) {
  State().SheetSize = {200.0f, 287.0f};
  float scale = 0.0f;
  graphics::FitPrintScale(0, 0, 300, 100, scale, State().PrintOrientation);
  EXPECT_NEAR(scale, 0.9567f, 1e-4f);
  graphics::PrintSetup(0, 0, 300, 100, scale, 0, 0);
  EXPECT_EQ(State().sheetsX, 1);
  EXPECT_EQ(State().sheetsY, 1);
  EXPECT_EQ(State().total, 1);
}

TEST_F(PrintLayout, SheetCountsAllowOnePercentOverrun) {
  struct Case {
    float extent;
    int sheets;
  };
  // Sheet width 200 mm at scale 1.
  const std::vector<Case> cases = {{401.0f, 2},  // 2.005 sheets
                                   {410.0f, 3},  // 2.05 sheets
                                   {400.0f, 2},
                                   {150.0f, 1},
                                   {0.0f, 1}};
  for (const Case& c : cases) {
    State().SheetSize = {200.0f, 287.0f};
    graphics::PrintSetup(c.extent, 0.0f, 0.0f, 10.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(State().sheetsX, c.sheets) << c.extent;
    EXPECT_EQ(State().total, c.sheets) << c.extent;
  }
}

TEST_F(PrintLayout, SetupOrdersTheTurnedWindowAndRaisesTinySheets) {
  State().SheetSize = {0.0f, -5.0f};
  State().PrintOrientation = 1;
  graphics::PrintSetup(10.0f, 20.0f, 110.0f, 70.0f, 1.0f, 3.0f, 4.0f);
  EXPECT_EQ(State().SheetSize.width, 1.0f);
  EXPECT_EQ(State().SheetSize.length, 1.0f);
  // (x, y) -> (-y, x): X from -70 to -20, Y from 10 to 110.
  EXPECT_EQ(State().window.x1, -70.0f);
  EXPECT_EQ(State().window.x2, -20.0f);
  EXPECT_EQ(State().window.y1, 10.0f);
  EXPECT_EQ(State().window.y2, 110.0f);
  EXPECT_EQ(State().sheetsX, 50);
  EXPECT_EQ(State().sheetsY, 100);
  EXPECT_EQ(State().column, 1);
  EXPECT_EQ(State().row, 1);
}

TEST_F(PrintLayout, SheetsFollowRowByRowWithTheirPaperOffsets) {
  State().SheetSize = {200.0f, 287.0f};
  graphics::PrintSetup(0, 0, 400, 574, 1.0f, 0, 0);
  ASSERT_EQ(State().total, 4);
  std::vector<std::pair<int, int>> order;
  for (int k = 0; k < State().total; ++k) {
    order.emplace_back(State().column, State().row);
    EXPECT_EQ(State().offsetX, (State().column - 1) * 200.0f);
    EXPECT_EQ(State().offsetY, (State().row - 1) * 287.0f);
    graphics::AdvanceSheet();
  }
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
}

TEST_F(PrintLayout, WindowCornerLandsOnTheFirstDotInBothOrientations) {
  State().SheetSize = {200.0f, 287.0f};
  graphics::PrintSetup(10, 20, 110, 70, 1.0f, 0, 0);
  EXPECT_EQ(graphics::PrintDot(10, 70).x, 0);
  EXPECT_EQ(graphics::PrintDot(10, 70).y, 0);
  State().PrintOrientation = 1;
  graphics::PrintSetup(10, 20, 110, 70, 1.0f, 0, 0);
  // After the turn the corner (x1, y2) is the picture's (x2, y2).
  EXPECT_EQ(graphics::PrintDot(110, 70).x, 0);
  EXPECT_EQ(graphics::PrintDot(110, 70).y, 0);
}

TEST_F(PrintLayout, DotsFollowScaleShiftsAndTheSheetsOffset) {
  State().SheetSize = {200.0f, 287.0f};
  graphics::PrintSetup(0, 0, 1000, 100, 2.0f, 10.0f, 5.0f);
  // 5 units at scale 2 plus a 10 mm shift: 20 mm to the right; 40 units
  // below the top plus 5 mm: 85 mm down.
  DotPoint d = graphics::PrintDot(5, 60);
  EXPECT_EQ(d.x, 472);   // 20 / 0.04233 = 472.4
  EXPECT_EQ(d.y, 2008);  // 85 / 0.04233 = 2007.9
  // On the second sheet across, paper X 200 mm is its first dot.
  graphics::AdvanceSheet();
  d = graphics::PrintDot(95, 100);
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 118);  // the 5 mm shift
}

TEST_F(PrintLayout, TurnedPictureRunsHorizontalLinesUpAndVerticalLinesLeft) {
  State().SheetSize = {200.0f, 287.0f};
  State().PrintOrientation = 1;
  graphics::PrintSetup(0, 0, 100, 60, 1.0f, 0, 0);
  const DotPoint left = graphics::PrintDot(10, 30);
  const DotPoint right = graphics::PrintDot(90, 30);
  EXPECT_EQ(left.x, right.x);
  EXPECT_LT(right.y, left.y);         // left to right in the picture: bottom to top
  EXPECT_EQ(left.y - right.y, 1890);  // 80 mm
  const DotPoint low = graphics::PrintDot(40, 10);
  const DotPoint high = graphics::PrintDot(40, 50);
  EXPECT_EQ(low.y, high.y);
  EXPECT_LT(high.x, low.x);  // upwards in the picture: to the left
}

TEST_F(PrintLayout, EachSheetFrameIsWhatThatSheetPrints) {
  for (const int orientation : {0, 1}) {
    for (const float shift : {0.0f, 7.0f}) {
      graphics::ResetPrinterState();
      State().SheetSize = {200.0f, 287.0f};
      State().PrintOrientation = orientation;
      graphics::PrintSetup(10, 20, 500, 300, 1.0f, shift, -shift / 2);
      ASSERT_GT(State().total, 1);
      const int width = graphics::RoundHalfEven(200.0f / kDot600);
      const int length = graphics::RoundHalfEven(287.0f / kDot600);
      for (int k = 1; k <= State().total; ++k) {
        const graphics::ViewRect r = graphics::SheetFrame(State().column, State().row);
        SCOPED_TRACE(testing::Message() << "orientation " << orientation << " shift " << shift
                                        << " sheet " << State().column << "," << State().row);
        // The frame's corners are the sheet's corners.
        std::vector<DotPoint> corners = {graphics::PrintDot(r.x1, r.y1),
                                         graphics::PrintDot(r.x2, r.y2)};
        for (const DotPoint& c : corners) {
          EXPECT_TRUE(c.x == 0 || c.x == width) << c.x;
          EXPECT_TRUE(c.y == 0 || c.y == length) << c.y;
        }
        EXPECT_NE(corners[0].x, corners[1].x);
        EXPECT_NE(corners[0].y, corners[1].y);
        graphics::AdvanceSheet();
      }
    }
  }
}

TEST_F(PrintLayout, CornerMarksAreAboutFiveMillimetres) {
  struct Case {
    float dpi;
    int length;
  };
  for (const Case& c : std::vector<Case>{{600, 115}, {300, 58}, {1200, 225}}) {
    EXPECT_EQ(graphics::CornerMarkLength(25.4f / c.dpi), c.length) << c.dpi;
  }
  const auto marks = graphics::CornerMarks(115, 4724, 6779);
  const std::vector<std::vector<std::pair<int, int>>> expected = {
      {{1, 116}, {1, 1}, {116, 1}},
      {{4608, 1}, {4723, 1}, {4723, 116}},
      {{4608, 6778}, {4723, 6778}, {4723, 6663}},
      {{1, 6663}, {1, 6778}, {116, 6778}}};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(std::make_pair(marks[i][k].x, marks[i][k].y), expected[i][k]) << i << "," << k;
    }
  }
}

TEST_F(PrintLayout, DefaultPageStandsInForAMissingPrinter) {
  State().dpiX = State().dpiY = 1.0f;
  EXPECT_FALSE(graphics::PrinterAnswered());
  graphics::TakeDefaultPage();
  EXPECT_TRUE(graphics::PrinterAnswered());
  EXPECT_NEAR(State().resolutionX, 4724.0f, 0.5f);
  EXPECT_NEAR(State().resolutionY, 6779.0f, 0.5f);
  EXPECT_NEAR(graphics::PrintableWidth(), 199.98f, 1e-3f);
  EXPECT_NEAR(graphics::PrintableLength(), 286.97f, 1e-3f);
}

}  // namespace
