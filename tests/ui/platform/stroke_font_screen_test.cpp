// Stroke text on the raster device: rounding of the screen output, depth
// testing of texts in the model, and a reviewed picture of sample texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/code_pages.h"
#include "support/reference_image.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/stroke_font_output.h"
#include "ui/platform/stroke_font_text.h"

namespace platform {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 220;

class StrokeFontScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindHeadlessDevice(kWidth, kHeight);
    ResetRasterState(kWidth, kHeight);
    InitDevice();
    ResetFrameBuffer();
    InitStrokeFont();
  }
  void TearDown() override { InitStrokeFont(); }

  static std::uint32_t BufferAt(int x, int y) {
    return Raster().ColorBuffer[static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x];
  }
  static std::uint32_t PaletteColour(int index) { return Raster().Palette[index].pixel; }
  static int CountColour(int index) {
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) count += BufferAt(x, y) == PaletteColour(index) ? 1 : 0;
    }
    return count;
  }
};

TEST_F(StrokeFontScreenTest, ScreenOutputRoundsHalvesToTheEvenPixel) {
  SetColor(15);
  // (2.5, 3.5) → (2, 4) and (6.5, 3.5) → (6, 4): a line of five pixels on row 4.
  ScreenStrokeOut(2.5f, 3.5f, 99.0f, kPenMove);
  ScreenStrokeOut(6.5f, 3.5f, -99.0f, kPenDraw);
  const std::uint32_t white = PaletteColour(15);
  for (int x = 0; x <= 8; ++x) {
    SCOPED_TRACE(testing::Message() << "x = " << x);
    EXPECT_EQ(BufferAt(x, 4) == white, x >= 2 && x <= 6);
    EXPECT_NE(BufferAt(x, 3), white);
    EXPECT_NE(BufferAt(x, 5), white);
  }
}

TEST_F(StrokeFontScreenTest, DepthTestedTextIsHiddenBehindNearerFaces) {
  // A face at depth 100 over the left half of the picture.
  SetColor(4);
  for (int y = 0; y < kHeight; ++y) HSpanZ(0, y, 100, kWidth / 2, y, 100);
  const int faceColour = CountColour(4);
  ASSERT_GT(faceColour, 0);

  ScopedTextStrokeOut depthTested(ScreenStrokeOut3);
  SetColor(14);
  // Behind the face: nothing shows.
  DrawText("HIDDEN", {20, 60, 50}, {200, 60, 50}, {20, 20, 50}, 0);
  EXPECT_EQ(CountColour(14), 0);
  EXPECT_EQ(CountColour(4), faceColour);
  // In front of it, and behind it where the face does not reach: drawn.
  DrawText("SHOWN", {20, 120, 150}, {170, 120, 150}, {20, 80, 150}, 0);
  const int inFront = CountColour(14);
  EXPECT_GT(inFront, 0);
  DrawText("FREE", {300, 200, 50}, {420, 200, 50}, {300, 160, 50}, 0);
  EXPECT_GT(CountColour(14), inFront);
}

TEST_F(StrokeFontScreenTest, SampleTextsMatchTheReviewedPicture) {
  SetColor(15);
  const std::string lines[] = {
      "D~lugo~s~c ~Sciana ~Zaba Otw~or ~L~od~x",       base::ToCp866("Длина стены, м|3|; H\\2\\O"),
      base::ToCp866("ΑΒΓΔΘΛΞΠΣΦΨΩ αβγδεζηθλμξπσφψω"),  "The quick brown fox 0123456789",
      base::ToCp866("СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ БУЛОК"),
  };
  int y = 30;
  for (const std::string& line : lines) {
    TextAt(line, 8, y, 20, 12);
    y += 40;
  }
  TextCentred("centred", kWidth / 2, kHeight - 6, 10, 12, 40);  // squeezed to 40
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      kelmira::test_support::ScreenRows(0, kHeight),
      std::string(KELMIRA_TEST_DATA) + "/ui/platform/stroke_text_screen.png"));
}

}  // namespace
}  // namespace platform
