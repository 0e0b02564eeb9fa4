// Vector-device output: dashes, thick pens, offset strokes, markers, texts and
// the kernel's stroke-file hook.
#include "graphics/device_output.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/polyline_offset.h"
#include "tests/graphics/kernel_fixture.h"
#include "ui/platform/stroke_font.h"

namespace {

using graphics::ViewPoint;
using kelmira::test_support::KernelTest;
using kelmira::test_support::Plot;

// Each test starts in plan view with device plots recorded into `plots`. There, a plot with a
// nonzero pen moves to its point, and a plot with pen 0 draws to it.
class DeviceOutput : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    PlanView();
    RecordDevice();
  }

  // One list of colour c with one polyline through `points` (z = 0), output in
  // device mode.
  static void OutputLine(int c, const std::vector<ViewPoint>& points) {
    graphics::SetDrawColor(c);
    graphics::BUF_CLEAR();
    graphics::BUF_NEWLINE(1);
    for (const ViewPoint& p : points) graphics::BUF_POINT(p.x, p.y, 0);
    graphics::BUF_ENDLINE();
    // Device mode lasts only for this output, so later drawing in the same test goes to the
    // screen.
    graphics::TheDrawingSettings().OutputMode = graphics::kOutputDevice;
    graphics::OutputDisplayList();
    graphics::TheDrawingSettings().OutputMode = graphics::kOutputScreen;
  }

  // The plots as runs: each run starts at a move and collects the draws after it.
  struct Run {
    // The pen of the move that opened the run; the draws after it have pen 0 and add only their
    // points.
    int pen = 0;
    std::vector<ViewPoint> points;
  };
  // Draws before the first move have no run to join and are dropped.
  static std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const Plot& p : plots) {
      if (p.pen != 0) runs.push_back({p.pen, {}});
      if (!runs.empty()) runs.back().points.push_back({p.x, p.y});
    }
    return runs;
  }
};

void ExpectRun(const std::vector<ViewPoint>& actual, const std::vector<ViewPoint>& expected,
               float tolerance = 1e-4f) {
  // ASSERT_EQ returns from this helper only: a size mismatch skips the point checks, but the
  // calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "point " << i;
  }
}

TEST_F(DeviceOutput, LowColoursAreDashedFromHalfADash) {
  OutputLine(3, {{0, 0}, {20, 0}});
  const std::vector<Run> runs = Runs();
  ASSERT_EQ(runs.size(), 4u);
  // Colour 3 uses 4-unit dashes with 2-unit gaps and a first dash half as long: 0–2, 4–8, 10–14
  // and 16–20, each one a run of its own.
  const float ends[4][2] = {{0, 2}, {4, 8}, {10, 14}, {16, 20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(runs[i].pen, 3);
    ExpectRun(runs[i].points, {{ends[i][0], 0}, {ends[i][1], 0}});
  }
  EXPECT_EQ(graphics::TheDrawingSettings().deviceColour, 3);
}

TEST_F(DeviceOutput, TheDashPatternContinuesAcrossVertices) {
  OutputLine(5, {{0, 0}, {3, 0}, {3, 3}, {3, 3}, {3, 11}});
  const std::vector<Run> runs = Runs();
  ASSERT_EQ(runs.size(), 3u);
  ExpectRun(runs[0].points, {{0, 0}, {2, 0}});
  // Measured along the line, the gap 2–4 ends 1 up the second segment. The dash 4–8 then runs
  // through both copies of vertex (3, 3) to (3, 5), and the gap 8–10 leads to the last dash,
  // 10–14.
  ExpectRun(runs[1].points, {{3, 1}, {3, 3}, {3, 3}, {3, 5}});  // the vertex is kept
  ExpectRun(runs[2].points, {{3, 7}, {3, 11}});
}

TEST_F(DeviceOutput, HighColoursAreSolidAndThickPensDrawParallelStrokes) {
  OutputLine(15, {{0, 0}, {10, 0}});
  const std::vector<Run> runs = Runs();
  ASSERT_EQ(runs.size(), 7u);
  // Colour 15 draws the line itself and then three pairs of copies, 0.25 apart on either side, for
  // 7 runs. Positive offsets lie to the left of the direction of travel.
  const float offsets[7] = {0, 0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(runs[i].pen, 15);
    ExpectRun(runs[i].points, {{0, offsets[i]}, {10, offsets[i]}});
  }
  plots.clear();
  OutputLine(12, {{0, 0}, {10, 0}});  // thickness 0
  EXPECT_EQ(Runs().size(), 1u);
}

TEST_F(DeviceOutput, TheDeviceDivisorNarrowsTheStrokeSpacing) {
  graphics::TheDrawingSettings().deviceDivisor = 2.0f;
  graphics::TheDrawingSettings().PenThickness[10] = 2;
  OutputLine(10, {{0, 0}, {0, 10}});  // upwards: left is −X
  const std::vector<Run> runs = Runs();
  // Halving the spacing puts the copies 0.125 apart. Thickness 2 gives 1 + 2·2 = 5 runs: the first
  // pair at ∓0.125 in x, and the second pair reaching x = 0.25 on the right.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_FLOAT_EQ(runs[1].points[0].x, -0.125f);
  EXPECT_FLOAT_EQ(runs[2].points[0].x, 0.125f);
  EXPECT_FLOAT_EQ(runs[4].points[1].x, 0.25f);
}

TEST_F(DeviceOutput, AClosedSquareGivesClosedMitredOffsetSquares) {
  OutputLine(10, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  const std::vector<Run> runs = Runs();
  // Thickness 1 gives one pair of copies. On this anticlockwise square the left-hand copy lies
  // inside, and the mitred corners close each copy on itself.
  ASSERT_EQ(runs.size(), 3u);
  ExpectRun(runs[1].points,
            {{0.25f, 0.25f}, {9.75f, 0.25f}, {9.75f, 9.75f}, {0.25f, 9.75f}, {0.25f, 0.25f}});
  ExpectRun(
      runs[2].points,
      {{-0.25f, -0.25f}, {10.25f, -0.25f}, {10.25f, 10.25f}, {-0.25f, 10.25f}, {-0.25f, -0.25f}});
}

TEST_F(DeviceOutput, OffsetsOfOpenPolylines) {
  const struct {
    std::vector<ViewPoint> in;
    double d;
    std::vector<ViewPoint> out;
  } cases[] = {
      // L turn: mitre at the corner, ends moved along their own segment.
      {{{0, 0}, {10, 0}, {10, 10}}, 1.0, {{0, 1}, {9, 1}, {9, 10}}},
      {{{0, 0}, {10, 0}, {10, 10}}, -1.0, {{0, -1}, {11, -1}, {11, 10}}},
      // Straight on through a vertex: the vertex moves along the normal.
      {{{0, 0}, {5, 0}, {10, 0}}, 2.0, {{0, 2}, {5, 2}, {10, 2}}},
      // A U-turn: parallel neighbours, the vertex moves along the first normal.
      {{{0, 0}, {10, 0}, {2, 0}}, 1.0, {{0, 1}, {10, 1}, {2, -1}}},
      // Almost closed but not within 0.0001: stays open.
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.001f}},
       1.0,
       {{0, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 0.001f}}},
  };
  for (const auto& c : cases) {
    // The output takes one point per input point, so it is sized to the input before the call.
    std::vector<ViewPoint> out(c.in.size());
    graphics::OffsetPolyline(c.in, c.d, out);
    SCOPED_TRACE(testing::Message() << "d " << c.d << ", " << c.in.size() << " points");
    ExpectRun(out, c.out);
  }
}

TEST_F(DeviceOutput, OnePointIsASmallDiamond) {
  graphics::TheDrawingSettings().markSize = 0.5f;
  // A single point becomes a closed diamond of half-width markSize. It moves to the left corner,
  // then draws through the bottom, right and top corners back to the left.
  OutputLine(12, {{4, 6}});
  ASSERT_EQ(plots.size(), 5u);
  EXPECT_EQ(plots[0].pen, 12);
  const float expected[5][2] = {{3.5f, 6}, {4, 5.5f}, {4.5f, 6}, {4, 6.5f}, {3.5f, 6}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(plots[i].x, expected[i][0]);
    EXPECT_FLOAT_EQ(plots[i].y, expected[i][1]);
    if (i > 0) {
      EXPECT_EQ(plots[i].pen, 0);
    }
  }
}

TEST_F(DeviceOutput, TheThicknessDialogResetsTheMarkAndTheDeviceColour) {
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  s.markSize = 3.0f;
  s.deviceColour = 4;
  int status = 9;
  graphics::PenThicknessDialog(status);  // default screen: nothing entered
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(s.markSize, 1.0f);
  EXPECT_EQ(s.deviceColour, 15);
  // A screen that returns −1 shows the dialog passing the screen's result on as the status and
  // storing the spacing the screen set as strokeSpacing.
  graphics::PenThicknessScreen = [](int, std::array<int, graphics::kDrawingColours>&,
                                    float& spacing) {
    spacing = 0.1f;
    return -1;
  };
  graphics::PenThicknessDialog(status);
  EXPECT_EQ(status, -1);
  EXPECT_FLOAT_EQ(s.strokeSpacing, 0.1f);
}

TEST_F(DeviceOutput, DeviceCoordinatesAreUnscaledViewCoordinates) {
  // Scale and centre change only the screen picture. Device coordinates are the unscaled view X
  // and Y, and the elevation's view Y is world Z, so (1, 50, 2) plots at (1, 2).
  View().scaleX = View().scaleY = 7.0f;
  View().centreX = 300.0f;
  graphics::LoadStandardView(3);  // elevation: view Y is world Z
  graphics::ApplyViewMatrix();
  graphics::SetDrawColor(9);
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(2);  // the type is not looked at: one connected line
  graphics::BUF_POINT(1, 50, 2);
  graphics::BUF_POINT(3, 50, 4);
  graphics::BUF_POINT(5, 50, 6);
  graphics::BUF_ENDLINE();
  graphics::TheDrawingSettings().OutputMode = graphics::kOutputDevice;
  graphics::OutputDisplayList();
  const std::vector<Run> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  ExpectRun(runs[0].points, {{1, 2}, {3, 4}, {5, 6}});
}

// Draw strokes of a text: every segment drawn, from the pen position
// simulated through the plots.
struct Segment {
  ViewPoint a, b;
};
// The pen starts at (0, 0), so a draw before any move would begin there.
std::vector<Segment> DrawnSegments(const std::vector<Plot>& plots) {
  std::vector<Segment> segments;
  ViewPoint pen{};
  for (const Plot& p : plots) {
    if (p.pen == 0) segments.push_back({pen, {p.x, p.y}});
    pen = {p.x, p.y};
  }
  return segments;
}

TEST_F(DeviceOutput, TextStrokesAreDrawnTwiceAndThickenedWithoutStrayLines) {
  // Text "A" in a box where one font unit is one view unit.
  const auto& glyph = platform::GlyphOf(0, 'A');
  // The reference strokes are the glyph's pen-down segments, each from the glyph point before it.
  const auto points = platform::GlyphPoints(glyph);
  std::vector<Segment> strokes;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].pen == platform::kPenDraw) {
      strokes.push_back({{float(points[i - 1].x), float(points[i - 1].y)},
                         {float(points[i].x), float(points[i].y)}});
    }
  }
  ASSERT_FALSE(strokes.empty());
  for (int c : {3, 15}) {
    plots.clear();
    graphics::SetDrawColor(c);
    graphics::BUF_CLEAR();
    graphics::BUF_TEXT("A", {0, 0, 0}, {70, 0, 0}, {0, 70, 0}, 0);
    graphics::TheDrawingSettings().OutputMode = graphics::kOutputDevice;
    graphics::OutputDisplayList();
    const std::vector<Segment> drawn = DrawnSegments(plots);
    // The text is drawn twice, and each unit of thickness adds two parallel copies per stroke.
    // Colour 15, whose 7 line runs show thickness 3, therefore gives 8 segments per stroke. The
    // count also shows that text strokes are not dashed, even in colour 3.
    const int copies = 2 + 2 * graphics::TheDrawingSettings().PenThickness[c];
    ASSERT_EQ(drawn.size(), strokes.size() * copies) << "colour " << c;
    for (const Segment& s : strokes) {
      int same = 0;
      for (const Segment& d : drawn) {
        if (std::fabs(d.a.x - s.a.x) < 1e-4f && std::fabs(d.a.y - s.a.y) < 1e-4f &&
            std::fabs(d.b.x - s.b.x) < 1e-4f && std::fabs(d.b.y - s.b.y) < 1e-4f) {
          ++same;
        }
      }
      // Exactly two unshifted copies of each stroke are expected, one per pass; the other copies
      // are offset.
      EXPECT_EQ(same, 2) << "colour " << c;
    }
    // Every drawn piece is a stroke or a parallel copy of it: same length.
    for (const Segment& d : drawn) {
      const double len = std::hypot(d.b.x - d.a.x, d.b.y - d.a.y);
      bool matches = false;
      for (const Segment& s : strokes) {
        // Only lengths are compared because the copies are shifted. A stray line joining two
        // strokes would have a length that no stroke has.
        matches = matches || std::fabs(len - std::hypot(s.b.x - s.a.x, s.b.y - s.a.y)) < 1e-3;
      }
      EXPECT_TRUE(matches) << "stray line of length " << len << " in colour " << c;
    }
    for (const Plot& p : plots) {
      if (p.pen != 0) {
        EXPECT_EQ(p.pen, c);
      }
    }
  }
}

TEST_F(DeviceOutput, KernelHookWritesStrokeLinesAndDrawsOnTheScreen) {
  WholeClientWindow();
  PlanView();
  // The kernel's hook both writes each plot to the stroke file and draws it on the screen.
  graphics::ResetDeviceOutput();  // the kernel's own hook
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  graphics::SetStrokeFile(file);
  graphics::SetDrawColor(14);
  graphics::DevicePlot(-3.5f, 120.0f, 14);
  graphics::DevicePlot(-3.5f, 0.0f, 0);
  graphics::StrokeLine(0, 0, -1);
  graphics::SetStrokeFile(nullptr);
  std::rewind(file);
  std::string text;
  for (int ch; (ch = std::fgetc(file)) != EOF;) text += static_cast<char>(ch);
  std::fclose(file);
  // Each plot becomes one CR LF line of x, y and pen, the coordinates with two decimals;
  // StrokeLine's line comes last, here with pen −1.
  EXPECT_EQ(text, "-3.50 120.00 14\r\n-3.50  0.00 0\r\n 0.00  0.00 -1\r\n");
  // The vertical line x = −3.5 lies on pixel column origin − 4 (half to even).
  const int column = 2 + View().originX - 4;
  EXPECT_EQ(Buffer(column, 2 + View().originY - 60), PaletteValue(14));
  EXPECT_EQ(Buffer(column + 1, 2 + View().originY - 60), PaletteValue(0));
}

}  // namespace
