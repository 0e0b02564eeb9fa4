// Log sketches drawn on the headless screen and compared with reviewed
// reference images: a log elevation with its caption, and a log row of the
// tables with its dowel and cut chains.
#include <gtest/gtest.h>

#include <string>

#include "drawings/cut_angle_labels.h"
#include "drawings/log_caption.h"
#include "drawings/log_elevation.h"
#include "drawings/mark_chains.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/primitives.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "sketch_fixture.h"
#include "support/headless_screen.h"
#include "support/reference_image.h"
#include "ui/platform/input_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"

namespace {

using kelmira::test_support::RgbImage;
using kelmira::test_support::SketchTest;

constexpr int kWidth = 640;
constexpr int kHeight = 200;
constexpr bool kTop = true;
constexpr bool kBottom = false;

std::string Reference(const char* name) {
  return std::string(KELMIRA_TEST_DATA) + "/drawings/fixtures/" + name;
}

class SketchImageTest : public SketchTest {
 protected:
  void SetUp() override {
    SketchTest::SetUp();
    kelmira::test_support::StartHeadlessScreen(kWidth, kHeight);
    graphics::ResetDrawingSettings();
    graphics::ResetOutputHooks();
    graphics::ResetWorldPen();
    graphics::ResetViewState();
    graphics::ViewState& view = graphics::TheViewState();
    view.viewport = {0, 0, kWidth, kHeight};
    view.originX = kWidth / 2 - 2;
    view.originY = kHeight / 2 - 2;
    graphics::ClipToWindow();
  }

  void TearDown() override {
    platform::ResetInputState();
    graphics::ResetViewState();
    graphics::ResetDrawingSettings();
    SketchTest::TearDown();
  }

  // Shows the sheet rectangle (x1, y1)–(x2, y2) in the window.
  static void ViewSheet(float x1, float y1, float x2, float y2) {
    graphics::ZoomRect(x1, y1, x2, y2);
  }

  // Sets the colour, builds one list, moves it and outputs it.
  template <class Build>
  static void Output(int colour, float dx, float dy, Build build) {
    graphics::SetDrawColor(colour);
    build();
    graphics::BUF_MOVE(dx, dy, 0.0f);
    graphics::OutputDisplayList();
  }

  // The colour buffer, top row first.
  static RgbImage ColourBuffer() {
    const platform::RasterState& s = platform::Raster();
    RgbImage image;
    image.width = kWidth;
    image.height = kHeight;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t slot = static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x;
        image.pixels.push_back(s.ColorBuffer[slot] & 0xFFFFFFu);
      }
    }
    return image;
  }

  // A 300 cm log 24 high with notches both sides, an opening cut on top,
  // two dowel holes, a slanted start and a dashed end.
  model::Log& SampleLog() {
    model::Log& log = OneLog(300, 24);
    log.wall = 0;
    log.pieceNumber = 3;
    AddCut(log, kBottom, 40, 20, 6, model::kCutNotch, 15);
    AddCut(log, kBottom, 262, 20, 6, model::kCutNotch);
    AddCut(log, kTop, 40, 20, 6, model::kCutNotch);
    AddCut(log, kTop, 150, -60, 5, model::kCutOpening);
    AddCut(log, kTop, 262, 20, 6, model::kCutNotch, -20);
    log.nDowelHoles = 2;
    log.dowelHoles[1] = 100;
    log.dowelHoles[2] = 220;
    log.startEnd = model::kEndShape1;
    log.endEnd = model::kEndTypedOpening;
    return log;
  }
};

TEST_F(SketchImageTest, LogElevationWithCaption) {
  base::Language() = base::kEnglish;
  SampleLog();
  drawings::SheetScale() = 1.0f;
  ViewSheet(-10, -40, 310, 40);
  Output(15, 0, 0, [&] { drawings::DrawLogElevation(project->logs[1]); });
  Output(14, 0, 0, [&] { drawings::DrawLogCaption(*project, 1); });
  EXPECT_TRUE(
      kelmira::test_support::MatchesReferenceImage(ColourBuffer(), Reference("log_elevation.png")));
}

TEST_F(SketchImageTest, LogRowWithDowelAndCutChains) {
  SampleLog();
  // A table row: millimetres of paper at 1:50, the log's start at (115, 4).
  drawings::SheetScale() = 0.2f;
  ViewSheet(105, -22, 180, 18);
  Output(11, 115, 4, [&] { drawings::DrawDowelChain(project->logs[1]); });
  Output(10, 115, 4, [&] { drawings::DrawCutChain(project->logs[1], -13); });
  Output(15, 115, 4, [&] { drawings::DrawLogElevation(project->logs[1]); });
  Output(15, 115, 4, [&] { drawings::DrawCutAngleLabels(project->logs[1]); });
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(ColourBuffer(),
                                                           Reference("log_row_chains.png")));
}

}  // namespace
