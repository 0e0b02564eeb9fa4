// Raster device: palette, background remapping, 2-D and depth-tested lines,
// exclusive-or lines, spans, clears, clipping and the buffer copy, checked in
// the colour buffer, the depth buffer and the screen image.
#include "ui/platform/raster_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "headless_fixture.h"
#include "ui/platform/raster_state.h"

namespace platform::testing {
namespace {

using RasterDeviceTest = HeadlessTest;

// The stepping rule written out: each pixel and depth of a line from
// (x1, y1, z1) to (x2, y2, z2) after its first point, stepped along the major
// axis from the end with the smaller major coordinate with truncating division.
struct RuleStep {
  int x, y;
  std::int32_t z;
};
std::vector<RuleStep> RuleSteps(int x1, int y1, std::int32_t z1, int x2, int y2, std::int32_t z2) {
  const int dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::abs(dx) >= std::abs(dy) && dx != 0;
  const bool swapped = xMajor ? dx < 0 : dy < 0;
  const int sx = swapped ? x2 : x1, sy = swapped ? y2 : y1;
  const std::int64_t sz = swapped ? z2 : z1, ez = swapped ? z1 : z2;
  const int n = xMajor ? std::abs(dx) : std::abs(dy);
  const int dMinor = xMajor ? (swapped ? -dy : dy) : (swapped ? -dx : dx);
  std::vector<RuleStep> steps;
  for (int i = 0; i <= n; ++i) {
    if (swapped ? i == n : i == 0) continue;  // the first point is not drawn
    steps.push_back({xMajor ? sx + i : sx + i * dMinor / n, xMajor ? sy + i * dMinor / n : sy + i,
                     static_cast<std::int32_t>(sz + i * (ez - sz) / n)});
  }
  return steps;
}

constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

TEST_F(RasterDeviceTest, PaletteHoldsStandardColoursRampsAndDarkGrey) {
  const struct {
    int index;
    std::uint32_t rgb;
  } cases[] = {
      {0, Rgb(0, 0, 0)},
      {1, Rgb(0, 0, 128)},
      {7, Rgb(128, 128, 128)},
      {8, Rgb(192, 192, 192)},
      {12, Rgb(255, 0, 0)},
      {15, Rgb(255, 255, 255)},
      {16, Rgb(63, 63, 63)},
      {79, Rgb(252, 252, 252)},
      {143, Rgb(63, 63, 252)},
      {16 + 64 * 2 + 63, Rgb(63, 252, 63)},
      {16 + 64 * 3 + 1, Rgb(63, 66, 66)},
      {335, Rgb(252, 63, 63)},
      {16 + 64 * 5 + 63, Rgb(252, 63, 252)},
      {463, Rgb(252, 252, 63)},
      {494, Rgb(153, 153, 153)},
      {528, Rgb(63, 63, 63)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pixel(c.index), c.rgb) << "entry " << c.index;
  }
}

TEST_F(RasterDeviceTest, BackgroundSchemesRemapOnlyTheFourGreys) {
  // Requested colours 0, 7, 8, 15, 3 under each scheme.
  const int requested[5] = {0, 7, 8, 15, 3};
  const int expected[5][5] = {
      {0, 7, 8, 15, 3}, {528, 7, 8, 15, 3}, {7, 0, 8, 0, 3}, {8, 70, 40, 0, 3}, {15, 70, 40, 0, 3},
  };
  for (int scheme = 0; scheme < 5; ++scheme) {
    SetBackgroundScheme(scheme);
    EXPECT_EQ(GetBackgroundScheme(), scheme);
    for (int i = 0; i < 5; ++i) {
      SetColor(requested[i]);
      EXPECT_EQ(GetColor(), expected[scheme][i])
          << "scheme " << scheme << " colour " << requested[i];
    }
  }
}

TEST_F(RasterDeviceTest, WhiteBackgroundDrawsWhiteAsBlackAndClearsToWhite) {
  SetBackgroundScheme(4);
  SetColor(0);
  EXPECT_EQ(GetColor(), 15);
  ClearRect(0, 0, kWidth - 1, kHeight - 1);
  EXPECT_EQ(Buffer(2, 2), Pixel(15));
  SetColor(15);
  EXPECT_EQ(GetColor(), 0);
  Line(1, 1, 1, 1);
  EXPECT_EQ(Buffer(1, 1), Pixel(0));
  EXPECT_EQ(Screen(1, 1), Pixel(0));
  EXPECT_EQ(Buffer(2, 2), Pixel(15));
}

TEST_F(RasterDeviceTest, ColourIndexIsClampedToThePalette) {
  SetColor(600);
  EXPECT_EQ(GetColor(), 528);
  SetColor(-3);
  EXPECT_EQ(GetColor(), 0);
}

TEST_F(RasterDeviceTest, BuffersAreStoredBottomRowFirst) {
  SetColor(12);
  Line(0, 0, 0, 0);
  Line(5, kHeight - 1, 5, kHeight - 1);
  const RasterState& s = Raster();
  EXPECT_EQ(s.ColorBuffer[(kHeight - 1) * kWidth], Pixel(12));
  EXPECT_EQ(s.ColorBuffer[5], Pixel(12));
  EXPECT_EQ(s.ColorBuffer[0], 0u);
}

TEST_F(RasterDeviceTest, SolidLineDrawsBothEndsToBufferAndScreen) {
  SetColor(14);
  Line(3, 4, 9, 4);
  for (int x = 3; x <= 9; ++x) {
    EXPECT_EQ(Buffer(x, 4), Pixel(14)) << x;
    EXPECT_EQ(Screen(x, 4), Pixel(14)) << x;
  }
  EXPECT_EQ(Buffer(2, 4), 0u);
  EXPECT_EQ(Buffer(10, 4), 0u);
}

// Which pixels of a horizontal line along row 10 from `from` to `to` are drawn.
std::vector<int> DrawnOnRow() {
  std::vector<int> drawn;
  for (int x = 0; x < HeadlessTest::kWidth; ++x) {
    if (HeadlessTest::Buffer(x, 10) != 0) drawn.push_back(x);
  }
  return drawn;
}

TEST_F(RasterDeviceTest, DashedLineOfTwentyPixelsShowsTwoToNineElevenToEighteenAndTwenty) {
  SetColor(15);
  SetLineStyle(4, 0x7777, 1);
  Line(5, 10, 24, 10);  // pixel n is x = 4 + n
  std::vector<int> expected;
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 20})
    expected.push_back(4 + n);
  EXPECT_EQ(DrawnOnRow(), expected);
}

TEST_F(RasterDeviceTest, DashPatternCountsFromTheLinesFirstPointInEitherDirection) {
  SetColor(15);
  SetLineStyle(4, 0x7777, 1);
  Line(24, 10, 5, 10);  // pixel n is x = 25 − n
  std::vector<int> expected;
  for (int n : {20, 18, 17, 16, 15, 14, 13, 12, 11, 9, 8, 7, 6, 5, 4, 3, 2})
    expected.push_back(25 - n);
  EXPECT_EQ(DrawnOnRow(), expected);
}

TEST_F(RasterDeviceTest, DottedLineDrawsEvenMajorCoordinatesAfterTheFirstPoint) {
  SetColor(15);
  SetLineStyle(2, 0, 1);
  Line(4, 10, 13, 10);
  EXPECT_EQ(DrawnOnRow(), (std::vector<int>{6, 8, 10, 12}));
}

TEST_F(RasterDeviceTest, LineWithCoincidingEndsSetsOnePixelInAnyStyle) {
  SetColor(10);
  SetLineStyle(4, 0x7777, 1);
  Line(7, 10, 7, 10);
  EXPECT_EQ(DrawnOnRow(), (std::vector<int>{7}));
}

TEST_F(RasterDeviceTest, MinorCoordinateStepsWithTruncatingDivision) {
  SetColor(15);
  Line(0, 0, 10, 3);  // y = i·3/10: 0,0,0,0,1,1,1,2,2,2,3
  const int expectedY[11] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
  for (int x = 0; x <= 10; ++x) EXPECT_EQ(Buffer(x, expectedY[x]), Pixel(15)) << x;
  // Drawn right to left the stepping starts from the left end all the same.
  ResetFrameBuffer();
  Line(10, 3, 0, 0);
  for (int x = 0; x <= 10; ++x) EXPECT_EQ(Buffer(x, expectedY[x]), Pixel(15)) << x;
}

TEST_F(RasterDeviceTest, SteppedPixelsAndDepthsMatchTruncatingDivisionOnRandomLines) {
  // Lines inside the client area, depths across the whole 32-bit range.
  std::uint32_t seed = 12345;
  const auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  SetColor(15);
  for (int trial = 0; trial < 400; ++trial) {
    ResetFrameBuffer();
    const int x1 = next(kWidth), y1 = next(kHeight), x2 = next(kWidth), y2 = next(kHeight);
    const std::int32_t z1 = next(2'000'000'000) - 1'000'000'000;
    const std::int32_t z2 = next(2'000'000'000) - 1'000'000'000;
    if (x1 == x2 && y1 == y2) continue;
    MoveTo3(x1, y1, z1);
    LineTo3(x2, y2, z2);
    int lit = 0;
    for (const RuleStep& step : RuleSteps(x1, y1, z1, x2, y2, z2)) {
      ASSERT_EQ(Depth(step.x, step.y), step.z) << "trial " << trial << " step " << lit;
      ++lit;
    }
    int counted = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) counted += Buffer(x, y) != 0;
    }
    ASSERT_EQ(counted, lit) << "trial " << trial;
  }
}

TEST_F(RasterDeviceTest, OverlappingDepthLinesFollowTheSteppingRulePixelByPixel) {
  // Solid lines inside the client area over each other, depths from a small
  // range so that equal depths meet, drawn through to the screen or not.
  std::uint32_t seed = 2024;
  const auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  std::vector<std::int32_t> depth(kWidth * kHeight, kFarDepth);
  std::vector<std::uint32_t> colour(kWidth * kHeight, 0), screen(kWidth * kHeight, 0);
  FillScreen(0);
  Raster().FrameBufferOn = 1;  // lets SetDrawThrough switch drawing through off
  for (int trial = 0; trial < 600; ++trial) {
    const int c = 1 + next(15);
    const bool through = next(2) == 0;
    SetColor(c);
    SetDrawThrough(through ? 1 : 0);
    const int x1 = next(kWidth), y1 = next(kHeight), x2 = next(kWidth), y2 = next(kHeight);
    const std::int32_t z1 = next(30), z2 = next(30);
    MoveTo3(x1, y1, z1);
    LineTo3(x2, y2, z2);
    if (x1 == x2 && y1 == y2) continue;
    for (const RuleStep& step : RuleSteps(x1, y1, z1, x2, y2, z2)) {
      const std::size_t at = static_cast<std::size_t>(step.y * kWidth + step.x);
      if (depth[at] > step.z) continue;
      depth[at] = step.z;
      colour[at] = Pixel(c);
      if (through) screen[at] = Pixel(c);
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * kWidth + x);
      ASSERT_EQ(Depth(x, y), depth[at]) << x << "," << y;
      ASSERT_EQ(Buffer(x, y), colour[at]) << x << "," << y;
      ASSERT_EQ(Screen(x, y), screen[at]) << x << "," << y;
    }
  }
}

TEST_F(RasterDeviceTest, ClippingMovesEndsOntoTheViewportEdgesInOrder) {
  SetViewPort(10, 0, 29, kHeight - 1);
  SetColor(15);
  // Absolute (0, 0) – (30, 10). First point to the left edge: y = 100 / 30 = 3;
  // second point to the right edge from there: y = 3 + 19·7 / 20 = 9.
  Line(-10, 0, 20, 10);
  EXPECT_EQ(Buffer(10, 3), Pixel(15));
  EXPECT_EQ(Buffer(20, 6), Pixel(15));  // 3 + 10·6 / 19
  EXPECT_EQ(Buffer(29, 9), Pixel(15));
  for (int y = 0; y < kHeight; ++y) {
    EXPECT_EQ(Buffer(9, y), 0u);
    EXPECT_EQ(Buffer(30, y), 0u);
  }
}

TEST_F(RasterDeviceTest, DrawingCoordinatesAreRelativeToTheViewportOrigin) {
  SetViewPort(20, 10, 40, 30);
  SetColor(12);
  Line(0, 0, 2, 0);
  EXPECT_EQ(Buffer(20, 10), Pixel(12));
  EXPECT_EQ(Buffer(22, 10), Pixel(12));
  EXPECT_EQ(Buffer(0, 0), 0u);
  // Lines wholly beyond one edge draw nothing; nothing lands outside the viewport.
  Line(-15, -5, -2, 40);
  Line(-30, -30, 60, 60);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (x < 20 || x > 40 || y < 10 || y > 30) {
        EXPECT_EQ(Buffer(x, y), 0u) << x << "," << y;
      }
    }
  }
}

TEST_F(RasterDeviceTest, PixelsBeyondTheClientAreaDoNotWrapIntoOtherRows) {
  SetViewPort(0, 0, 1000, 1000);
  SetColor(12);
  Line(60, 1, 70, 1);
  EXPECT_EQ(Buffer(63, 1), Pixel(12));
  EXPECT_EQ(Buffer(0, 0), 0u);
  EXPECT_EQ(Buffer(1, 0), 0u);
}

TEST_F(RasterDeviceTest, SharedEndPointsOfDepthTestedPolylinesAreDrawnOnce) {
  // In exclusive-or mode a pixel drawn twice would vanish again.
  SetColor(15);
  SetWriteMode(1);
  const int corners[][2] = {{10, 10}, {30, 10}, {30, 20}, {10, 20}, {10, 10}};
  MoveTo3(corners[0][0], corners[0][1], 0);
  for (int i = 1; i < 5; ++i) LineTo3(corners[i][0], corners[i][1], 0);
  int lit = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) lit += Buffer(x, y) == Pixel(15);
  }
  EXPECT_EQ(lit, 2 * 20 + 2 * 10);
  for (const auto& c : corners) EXPECT_EQ(Buffer(c[0], c[1]), Pixel(15)) << c[0] << "," << c[1];
}

TEST_F(RasterDeviceTest, PolylineTurningBackDrawsItsTurningPointOnce) {
  SetColor(15);
  SetWriteMode(1);
  // The second segment runs right to left and up: its stepping starts at its
  // far end, yet the shared point stays the first segment's.
  MoveTo3(5, 30, 0);
  LineTo3(25, 30, 0);
  LineTo3(8, 25, 0);
  EXPECT_EQ(Buffer(25, 30), Pixel(15));
  EXPECT_EQ(Buffer(5, 30), 0u);
  EXPECT_EQ(Buffer(8, 25), Pixel(15));
}

TEST_F(RasterDeviceTest, DepthTestedLineSkipsItsFirstPointAndPointLinesDrawNothing) {
  SetColor(12);
  MoveTo3(10, 30, 5);
  LineTo3(20, 30, 5);
  EXPECT_EQ(Buffer(10, 30), 0u);
  EXPECT_EQ(Buffer(11, 30), Pixel(12));
  EXPECT_EQ(Buffer(20, 30), Pixel(12));
  EXPECT_EQ(Depth(20, 30), 5);
  LineTo3(20, 30, 9);
  EXPECT_EQ(Depth(20, 30), 5);
}

TEST_F(RasterDeviceTest, DepthTestKeepsNearerPixelsAndEqualDepthOverwrites) {
  SetColor(12);
  MoveTo3(0, 5, 100);
  LineTo3(30, 5, 100);
  SetColor(10);
  MoveTo3(0, 5, 50);
  LineTo3(30, 5, 50);  // behind
  EXPECT_EQ(Buffer(15, 5), Pixel(12));
  MoveTo3(0, 5, 100);
  LineTo3(30, 5, 100);  // same depth
  EXPECT_EQ(Buffer(15, 5), Pixel(10));
}

TEST_F(RasterDeviceTest, DashedDepthTestedLineDrawsEighteenAndSkipsThree) {
  SetColor(15);
  SetLineStyle(4, 0x7777, 1);
  MoveTo3(0, 10, 0);
  LineTo3(45, 10, 0);
  std::vector<int> expected;
  for (int k = 1; k <= 45; ++k) {
    if ((k - 1) % 21 < 18) expected.push_back(k);
  }
  EXPECT_EQ(DrawnOnRow(), expected);
  EXPECT_EQ(expected.front(), 1);
  EXPECT_EQ(expected[18], 22);  // 19 … 21 skipped
}

TEST_F(RasterDeviceTest, ColourZeroErasesPictureAndDepthSoLinesBehindShowAgain) {
  SetColor(12);
  HSpanZ(0, 5, 100, 40, 0, 100);  // a face at depth 100
  SetColor(0);
  MoveTo3(0, 5, 50);
  LineTo3(40, 5, 50);  // behind the face, but colour 0 is not depth-tested
  EXPECT_EQ(Buffer(20, 5), Pixel(0));
  EXPECT_EQ(Depth(20, 5), kFarDepth);
  EXPECT_EQ(Depth(0, 5), 100);  // the first point is not drawn
  SetColor(10);
  MoveTo3(0, 5, 10);
  LineTo3(40, 5, 10);
  EXPECT_EQ(Buffer(20, 5), Pixel(10));
  EXPECT_EQ(Buffer(0, 5), Pixel(12));
}

TEST_F(RasterDeviceTest, SpanDepthCarriesOneStepAtItsFirstPixelAndFillsNearerRuns) {
  SetColor(12);
  HSpanZ(14, 5, 50, 16, 0, 50);
  SetColor(10);
  // z = 0 + (x − 10 + 1)·100 / 10: 10 at x = 10, 50 at x = 14, 110 at x = 20.
  HSpanZ(20, 5, 100, 10, 0, 0);  // given right to left
  EXPECT_EQ(Depth(10, 5), 10);
  EXPECT_EQ(Depth(13, 5), 40);
  EXPECT_EQ(Buffer(14, 5), Pixel(12));  // 50 is not nearer than 50
  EXPECT_EQ(Depth(14, 5), 50);
  EXPECT_EQ(Buffer(15, 5), Pixel(10));
  EXPECT_EQ(Depth(20, 5), 110);
  EXPECT_EQ(Screen(14, 5), Pixel(12));
  EXPECT_EQ(Screen(15, 5), Pixel(10));
  EXPECT_EQ(Buffer(9, 5), 0u);
  EXPECT_EQ(Buffer(21, 5), 0u);
}

TEST_F(RasterDeviceTest, SpanDepthsStayExactForLongSpansAndWholeDepthRange) {
  // Spans starting far left of the client (the viewport reaches there) put
  // tens of thousands of steps before the first drawn pixel, with depth
  // differences up to the whole 32-bit range and quotients landing exactly
  // on integers; each drawn pixel must carry z1 + (x − x1 + 1)·dz / dx
  // truncated. Depths only grow along each row, so every pixel is drawn.
  struct Case {
    int left;  // viewport's left edge, where the span starts
    std::int32_t z1, z2;
  };
  const Case cases[] = {
      {-60000, -2'147'483'647, 2'147'483'647},  // steps below 2¹⁶, |dz| near 2³²
      {-65530, -2'147'483'647, 2'147'483'647},  // the last pixels pass 2¹⁶ steps
      {-70000, -2'000'000'000, 2'100'000'000},  // every pixel past 2¹⁶ steps
      {-32768, 0, 32768 * 7},                   // dz a multiple of dx: exact quotients
      {-4096, 1'000'000, -1'000'000},           // falling depth, truncation towards zero
  };
  for (const Case& c : cases) {
    ResetFrameBuffer();
    SetViewPort(c.left, 0, kWidth - 1, kHeight - 1);
    SetColor(12);
    const int row = 3;
    const std::int64_t dx = kWidth - 1 - c.left;
    const std::int64_t dz = std::int64_t{c.z2} - c.z1;
    // From the viewport's left edge to the client's right edge, at the
    // depths that place pixels in front of the far depth.
    HSpanZ(0, row, c.z1, static_cast<int>(dx), 0, c.z2);
    for (int x = 0; x < kWidth; ++x) {
      const std::int64_t expected = c.z1 + (x - c.left + 1) * dz / dx;
      if (expected <= kFarDepth) continue;
      ASSERT_EQ(Depth(x, row), std::clamp<std::int64_t>(expected, INT32_MIN, INT32_MAX))
          << "left " << c.left << " x " << x;
    }
  }
}

TEST_F(RasterDeviceTest, SpanIsClampedToTheViewportAndRejectedOutsideIt) {
  SetViewPort(10, 10, 20, 20);
  SetColor(12);
  HSpanZ(-5, 2, 0, 30, 0, 0);
  EXPECT_EQ(Buffer(9, 12), 0u);
  EXPECT_EQ(Buffer(10, 12), Pixel(12));
  EXPECT_EQ(Buffer(20, 12), Pixel(12));
  EXPECT_EQ(Buffer(21, 12), 0u);
  HSpanZ(0, 11, 0, 5, 0, 0);  // row 21 is below the viewport
  EXPECT_EQ(Buffer(12, 21), 0u);
}

TEST_F(RasterDeviceTest, OverlappingRandomSpansFollowTheDepthFormulaPixelByPixel) {
  // Spans over a viewport that reaches past the client area, with depths
  // across the 32-bit range and equal depths, drawn through to the screen or
  // not; every buffer and screen pixel is checked against the formula.
  std::uint32_t seed = 777;
  const auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  struct Model {
    std::vector<std::int32_t> depth = std::vector<std::int32_t>(kWidth * kHeight, kFarDepth);
    std::vector<std::uint32_t> colour = std::vector<std::uint32_t>(kWidth * kHeight, 0);
    std::vector<std::uint32_t> screen = std::vector<std::uint32_t>(kWidth * kHeight, 0);
  } model;
  FillScreen(0);
  Raster().FrameBufferOn = 1;  // lets SetDrawThrough switch drawing through off
  const int left = 6, top = 3, right = kWidth + 20, bottom = kHeight - 5;
  SetViewPort(left, top, right, bottom);
  for (int trial = 0; trial < 3000; ++trial) {
    const int colour = 1 + next(15);
    const bool through = next(2) == 0;
    SetColor(colour);
    SetDrawThrough(through ? 1 : 0);
    int x1 = next(kWidth + 40) - 20, x2 = next(kWidth + 40) - 20;
    const int y = next(kHeight + 4) - 2;
    const bool wide = next(4) == 0;
    std::int32_t z1 = wide ? next(2'000'000'000) - 1'000'000'000 : next(40);
    std::int32_t z2 = wide ? next(2'000'000'000) - 1'000'000'000 : next(40);
    HSpanZ(x1, y, z1, x2, 0, z2);
    std::int64_t a1 = std::int64_t{x1} + left, a2 = std::int64_t{x2} + left;
    const std::int64_t ay = std::int64_t{y} + top;
    if ((a1 < left && a2 < left) || (a1 > right && a2 > right) || ay < top || ay > bottom) continue;
    a1 = std::clamp<std::int64_t>(a1, left, right);
    a2 = std::clamp<std::int64_t>(a2, left, right);
    if (a1 > a2) {
      std::swap(a1, a2);
      std::swap(z1, z2);
    }
    const std::int64_t dx = a2 == a1 ? 1 : a2 - a1;
    for (std::int64_t x = a1; x <= a2; ++x) {
      if (x >= kWidth || ay >= kHeight) continue;
      const std::int64_t z = z1 + (x - a1 + 1) * (std::int64_t{z2} - z1) / dx;
      const std::size_t i = static_cast<std::size_t>(ay * kWidth + x);
      if (z <= model.depth[i]) continue;
      model.depth[i] = static_cast<std::int32_t>(z);
      model.colour[i] = Pixel(colour);
      if (through) model.screen[i] = Pixel(colour);
    }
    for (int py = 0; py < kHeight; ++py) {
      for (int px = 0; px < kWidth; ++px) {
        const std::size_t i = static_cast<std::size_t>(py * kWidth + px);
        ASSERT_EQ(Depth(px, py), model.depth[i]) << "trial " << trial << " at " << px << "," << py;
        ASSERT_EQ(Buffer(px, py), model.colour[i]) << "trial " << trial;
        ASSERT_EQ(Screen(px, py), model.screen[i])
            << "trial " << trial << " at " << px << "," << py;
      }
    }
  }
}

TEST_F(RasterDeviceTest, XorLineTwiceRestoresColourBufferAndScreen) {
  FillScreen(0);
  SetColor(12);
  Line(0, 20, 63, 20);
  SetColor(9);
  Line(30, 0, 30, 47);
  const RasterState& s = Raster();
  const std::vector<std::uint32_t> buffer(s.ColorBuffer.data(),
                                          s.ColorBuffer.data() + kWidth * kHeight);
  const std::vector<std::uint32_t> screen(s.screen.pixels.begin(), s.screen.pixels.end());
  SetColor(14);
  XorLine(0, 0, 63, 47);
  EXPECT_NE(Buffer(0, 0), buffer[(kHeight - 1) * kWidth]);
  EXPECT_EQ(Screen(0, 0), Buffer(0, 0));
  XorLine(0, 0, 63, 47);
  EXPECT_EQ(
      std::vector<std::uint32_t>(s.ColorBuffer.data(), s.ColorBuffer.data() + kWidth * kHeight),
      buffer);
  EXPECT_EQ(std::vector<std::uint32_t>(s.screen.pixels.begin(), s.screen.pixels.end()), screen);
}

TEST_F(RasterDeviceTest, XorPixelOnScreenFollowsTheColourBuffer) {
  FillScreen(Rgb(1, 2, 3));  // differs from the buffer's black
  SetColor(12);
  XorLine(5, 5, 5, 5);
  EXPECT_EQ(Buffer(5, 5), Pixel(12));
  EXPECT_EQ(Screen(5, 5), Pixel(12));
}

TEST_F(RasterDeviceTest, XorPointsInvertOnlyInsideTheViewport) {
  // Points on, just inside and just outside each edge of an offset viewport
  // (drawing coordinates 0 … 20 across, 0 … 10 down), solid and dotted.
  const struct {
    int x, y;
    bool inside;
  } cases[] = {
      {0, 0, true},   {20, 10, true},    {20, 0, true},    {0, 10, true},
      {7, 4, true},   {-1, 0, false},    {0, -1, false},   {21, 5, false},
      {5, 11, false}, {-30, -30, false}, {2000, 3, false},
  };
  SetViewPort(12, 15, 32, 25);
  SetColor(9);
  FillScreen(0);
  for (const int style : {0, 2}) {
    SetLineStyle(style, 0, 1);
    for (const auto& c : cases) {
      // Each case starts from black buffers: the one before drew its point twice.
      Raster().screen.ClearDirty();
      XorLine(c.x, c.y, c.x, c.y);
      const int ax = c.x + 12, ay = c.y + 15;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const bool hit = c.inside && x == ax && y == ay;
          ASSERT_EQ(Buffer(x, y), hit ? Pixel(9) : 0u) << c.x << "," << c.y << " style " << style;
          ASSERT_EQ(Screen(x, y), hit ? Pixel(9) : 0u) << c.x << "," << c.y << " style " << style;
        }
      }
      const ScreenImage& image = Raster().screen;
      EXPECT_EQ(image.Dirty(), c.inside) << c.x << "," << c.y;
      if (c.inside) {
        EXPECT_EQ(image.dirtyLeft, ax);
        EXPECT_EQ(image.dirtyRight, ax);
        EXPECT_EQ(image.dirtyTop, ay);
        EXPECT_EQ(image.dirtyBottom, ay);
      }
      XorLine(c.x, c.y, c.x, c.y);
    }
  }
}

TEST_F(RasterDeviceTest, DottedXorLineTakesEverySecondPixelFromTheFirst) {
  SetColor(15);
  SetLineStyle(2, 0, 1);
  XorLine(3, 10, 10, 10);
  EXPECT_EQ(DrawnOnRow(), (std::vector<int>{3, 5, 7, 9}));
}

TEST_F(RasterDeviceTest, ClearDeviceKeepsDepthUntilTheFrameBufferIsReset) {
  SetColor(12);
  HSpanZ(0, 5, 100, 40, 0, 100);
  ClearDevice();
  EXPECT_EQ(Buffer(20, 5), Pixel(0));
  EXPECT_EQ(Depth(20, 5), 100);
  SetColor(10);
  MoveTo3(0, 5, 50);
  LineTo3(40, 5, 50);
  EXPECT_EQ(Buffer(20, 5), Pixel(0));  // still hidden by the cleared picture
  ResetFrameBuffer();
  EXPECT_EQ(Depth(20, 5), kFarDepth);
  LineTo3(0, 5, 50);
  EXPECT_EQ(Buffer(20, 5), Pixel(10));
}

TEST_F(RasterDeviceTest, ClearRectUsesTheSchemesBackgroundInBufferAndScreen) {
  SetBackgroundScheme(3);
  SetColor(12);
  ClearRect(2, 2, 8, 6);
  EXPECT_EQ(Buffer(2, 2), Pixel(8));
  EXPECT_EQ(Buffer(8, 6), Pixel(8));
  EXPECT_EQ(Buffer(9, 6), 0u);
  // On the screen it is a window-system rectangle: x 2 … 7, y 2 … 5, outlined
  // with the current pen.
  EXPECT_EQ(Screen(2, 2), Pixel(12));
  EXPECT_EQ(Screen(7, 5), Pixel(12));
  EXPECT_EQ(Screen(4, 4), Pixel(8));
  EXPECT_EQ(Screen(8, 4), 0x808080u);
}

TEST_F(RasterDeviceTest, BufferedDrawingAppearsAtBlitWhileTwoDimensionalLinesShowAtOnce) {
  Raster().FrameBufferOn = 1;
  SetDrawThrough(0);
  SetColor(12);
  MoveTo3(0, 5, 1);
  LineTo3(20, 5, 1);
  ClearRect(30, 30, 35, 35);
  EXPECT_EQ(Buffer(10, 5), Pixel(12));
  EXPECT_EQ(Screen(10, 5), 0x808080u);
  EXPECT_EQ(Screen(32, 32), 0x808080u);
  Line(0, 8, 20, 8);
  EXPECT_EQ(Screen(10, 8), Pixel(12));
  Blit();
  EXPECT_EQ(Screen(10, 5), Pixel(12));
  EXPECT_EQ(Screen(32, 32), Pixel(0));
  EXPECT_EQ(Screen(50, 40), Pixel(0));
}

TEST_F(RasterDeviceTest, WithoutBufferingDrawThroughStaysOnAndBlitDoesNothing) {
  SetDrawThrough(0);
  EXPECT_EQ(Raster().DrawThrough, 1);
  SetColor(12);
  MoveTo3(0, 5, 1);
  LineTo3(20, 5, 1);
  EXPECT_EQ(Screen(10, 5), Pixel(12));
  FillScreen(Rgb(9, 9, 9));
  Blit();
  EXPECT_EQ(Screen(10, 5), Rgb(9, 9, 9));
}

TEST_F(RasterDeviceTest, ScreenLineDrawsOnlyOnTheScreenWithoutItsLastPoint) {
  SetColor(13);
  SetViewPort(10, 10, 20, 20);  // clips the screen, not the coordinates
  ScreenLine(12, 12, 15, 12);
  EXPECT_EQ(Screen(12, 12), Pixel(13));
  EXPECT_EQ(Screen(14, 12), Pixel(13));
  EXPECT_EQ(Screen(15, 12), 0x808080u);
  EXPECT_EQ(Buffer(12, 12), 0u);
  ScreenLine(0, 15, 63, 15);
  EXPECT_EQ(Screen(9, 15), 0x808080u);
  EXPECT_EQ(Screen(10, 15), Pixel(13));
  EXPECT_EQ(Screen(20, 15), Pixel(13));
  EXPECT_EQ(Screen(21, 15), 0x808080u);
}

TEST_F(RasterDeviceTest, MoveToAndLineToDrawFromTheCurrentPoint) {
  SetColor(11);
  MoveTo(2, 2);
  LineTo(2, 6);
  LineTo(6, 6);
  for (int y = 2; y <= 6; ++y) EXPECT_EQ(Buffer(2, y), Pixel(11));
  for (int x = 2; x <= 6; ++x) EXPECT_EQ(Buffer(x, 6), Pixel(11));
}

TEST_F(RasterDeviceTest, MaxXAndMaxYGiveTheClientSize) {
  EXPECT_EQ(GetMaxX(), kWidth);
  EXPECT_EQ(GetMaxY(), kHeight);
}

}  // namespace
}  // namespace platform::testing
