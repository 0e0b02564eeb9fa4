// OutputDisplayList by mode: screen replay, its interruption by a key, extents
// measuring for WID_GRAN, and the writers' list routines.
#include "graphics/output_display_list.h"

#include <vector>

#include "graphics/display_list.h"
#include "graphics/pens.h"
#include "tests/graphics/kernel_fixture.h"

namespace {

using kelmira::test_support::KernelTest;

class OutputList : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    WholeClientWindow();
    PlanView();
  }
  // Client pixel of a world point in the plan view.
  static int Cx(float x) { return 2 + View().originX + static_cast<int>(x); }
  static int Cy(float y) { return 2 + View().originY - static_cast<int>(y); }
  static bool Drawn(float x, float y) { return Buffer(Cx(x), Cy(y)) != PaletteValue(0); }
  static int DrawnPixels() {
    int n = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) n += Buffer(x, y) != PaletteValue(0);
    }
    return n;
  }

  // Colour 15: a polyline, two separate segments, a single point and a text.
  static void SampleList() {
    graphics::SetDrawColor(15);
    graphics::BUF_CLEAR();
    graphics::BUF_NEWLINE(graphics::kLinePolyline);
    graphics::BUF_POINT(-40, 0, 0);
    graphics::BUF_POINT(40, 0, 0);
    graphics::BUF_NEWLINE(graphics::kLineSegments);
    graphics::BUF_POINT(-40, 20, 0);
    graphics::BUF_POINT(-20, 20, 0);
    graphics::BUF_POINT(20, 20, 0);
    graphics::BUF_POINT(40, 20, 0);
    graphics::BUF_NEWLINE(graphics::kLinePolyline);
    graphics::BUF_POINT(0, -30, 0);
    graphics::BUF_ENDLINE();
    graphics::BUF_TEXT("A", {50, -40, 0}, {70, -40, 0}, {50, -20, 0}, 0);
  }

  static inline std::vector<int> routinePens;
  static void Routine(int pen) { routinePens.push_back(pen); }
};

TEST_F(OutputList, ScreenReplayDrawsLinesSegmentPairsMarkersAndTexts) {
  SampleList();
  graphics::OutputDisplayList();
  // Depth-tested lines leave out their first end point.
  for (float x : {-39.0f, -10.0f, 0.0f, 40.0f}) EXPECT_TRUE(Drawn(x, 0)) << x;
  EXPECT_FALSE(Drawn(-40, 0));
  EXPECT_TRUE(Drawn(-30, 20));
  EXPECT_TRUE(Drawn(30, 20));
  EXPECT_FALSE(Drawn(0, 20));  // the pairs are not joined
  // The single point is a diamond of ±4 pixels; its centre stays empty.
  EXPECT_TRUE(Drawn(-4, -30));
  EXPECT_TRUE(Drawn(0, -34));
  EXPECT_TRUE(Drawn(-2, -32));
  EXPECT_FALSE(Drawn(0, -30));
  // The text's strokes lie in its box.
  int textPixels = 0;
  for (int y = -40; y <= -20; ++y) {
    for (int x = 50; x <= 70; ++x)
      textPixels += Drawn(static_cast<float>(x), static_cast<float>(y));
  }
  EXPECT_GT(textPixels, 10);
  EXPECT_EQ(Buffer(Cx(0), Cy(0)), PaletteValue(15));
}

TEST_F(OutputList, LinesAfterAShadedFaceKeepTheListColour) {
  graphics::TheDrawingSettings().fillMode = 1;
  graphics::SetDrawColor(11);
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(graphics::kLineQuad);
  graphics::BUF_POINT(-40, -40, 0);
  graphics::BUF_POINT(-10, -40, 0);
  graphics::BUF_POINT(-10, -10, 0);
  graphics::BUF_POINT(-40, -10, 0);
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  graphics::BUF_POINT(10, 10, 0);
  graphics::BUF_POINT(40, 10, 0);
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
  EXPECT_EQ(Buffer(Cx(-20), Cy(-20)), PaletteValue(3 * 64 + 45 + 27));  // family 3
  EXPECT_EQ(Buffer(Cx(20), Cy(10)), PaletteValue(11));
  EXPECT_EQ(platform::GetColor(), 11);
}

TEST_F(OutputList, AWaitingKeyStopsTheReplayAndStaysQueued) {
  Keys("q");
  SampleList();
  graphics::OutputDisplayList();
  EXPECT_EQ(DrawnPixels(), 0);
  EXPECT_FALSE(AllKeysRead());
  EXPECT_EQ(platform::ReadKey(), 'q');
}

TEST_F(OutputList, MeasuringFindsTheExtentsOfEveryListAndDrawsNothing) {
  graphics::WID_RIS = [] {
    graphics::SetDrawColor(15);
    graphics::BUF_CLEAR();
    graphics::BUF_NEWLINE(1);
    graphics::BUF_POINT(1000, 500, 0);
    graphics::BUF_POINT(1100, 520, 9);
    graphics::BUF_ENDLINE();
    graphics::OutputDisplayList();
    graphics::BUF_CLEAR();
    // A slanted text: only its fourth corner (1105, 545) reaches that high.
    graphics::BUF_TEXT("t", {1090, 530, 0}, {1100, 540, 0}, {1095, 535, 0}, 0);
    graphics::OutputDisplayList();
  };
  const graphics::ViewRect r = graphics::WID_GRAN();
  EXPECT_FLOAT_EQ(r.x1, 1000.0f);
  EXPECT_FLOAT_EQ(r.y1, 500.0f);
  EXPECT_FLOAT_EQ(r.x2, 1105.0f);
  EXPECT_FLOAT_EQ(r.y2, 545.0f);
  EXPECT_EQ(graphics::TheDrawingSettings().OutputMode, graphics::kOutputScreen);
  EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(OutputList, AnEmptyPictureMeasuresTheDefaultSheet) {
  graphics::WID_RIS = [] {
    graphics::BUF_CLEAR();
    graphics::OutputDisplayList();
  };
  const graphics::ViewRect r = graphics::WID_GRAN();
  EXPECT_FLOAT_EQ(r.x1, 0.0f);
  EXPECT_FLOAT_EQ(r.y1, 0.0f);
  EXPECT_FLOAT_EQ(r.x2, 420.0f);
  EXPECT_FLOAT_EQ(r.y2, 300.0f);
}

TEST_F(OutputList, ATextAloneStartsTheExtentsAtItsBasePoint) {
  graphics::WID_RIS = [] {
    graphics::BUF_CLEAR();
    graphics::BUF_TEXT("t", {-10, -5, 0}, {-6, -5, 0}, {-10, -3, 0}, 0);
    graphics::OutputDisplayList();
  };
  const graphics::ViewRect r = graphics::WID_GRAN();
  EXPECT_FLOAT_EQ(r.x1, -10.0f);
  EXPECT_FLOAT_EQ(r.x2, -6.0f);
  EXPECT_FLOAT_EQ(r.y2, -3.0f);
}

TEST_F(OutputList, WritersGetTheListAfterTheScreenWithItsColourAsPen) {
  routinePens.clear();
  graphics::SetListRoutine(4, Routine);
  graphics::SetListRoutine(7, Routine);
  SampleList();
  graphics::OutputDisplayList();  // screen mode: no routine
  EXPECT_TRUE(routinePens.empty());
  for (int mode : {4, 7, 3}) {
    graphics::TheDrawingSettings().OutputMode = mode;
    graphics::SetDrawColor(11);
    graphics::OutputDisplayList();
  }
  EXPECT_EQ(routinePens, (std::vector<int>{11, 11}));
  EXPECT_TRUE(Drawn(0, 0));
}

TEST_F(OutputList, ExportsDoNotDependOnTheScreenBackground) {
  // On the white background the device shows colour 15 as black (index 0);
  // lists and writers still see the drawing colour 15.
  platform::SetBackgroundScheme(4);
  routinePens.clear();
  graphics::SetListRoutine(5, Routine);
  SampleList();
  EXPECT_EQ(platform::GetColor(), 0);
  EXPECT_EQ(graphics::TheDisplayList().listColour, 15);
  graphics::TheDrawingSettings().OutputMode = 5;
  graphics::OutputDisplayList();
  EXPECT_EQ(routinePens, (std::vector<int>{15}));
  // A colour set on the device directly is taken as the device has it.
  platform::SetColor(200);
  EXPECT_EQ(graphics::CurrentDrawColour(), 200);
}

}  // namespace
