// The printing commands on a printer of the tests' own: one job per sheet in
// row order with the picture moved onto each sheet, the corner marks and the
// fitted scale of the export-menu path, the sheet size held to the printable
// area there and kept as preset on the output-submenu path, a missing printer
// and a refused job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/code_pages.h"
#include "graphics/corner_marks.h"
#include "graphics/device_output.h"
#include "graphics/display_list.h"
#include "graphics/graphics_kernel.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/print_command.h"
#include "graphics/print_layout.h"
#include "graphics/printer_state.h"
#include "graphics/sheet_frames.h"
#include "graphics/sheet_print_command.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "tests/graphics/recording_printer.h"
#include "ui/headless_panel.h"
#include "ui/platform/window.h"
#include "ui/trilingual_text.h"

namespace {

using kelmira::test_support::DotOp;
using kelmira::test_support::RecordedJob;
using kelmira::test_support::RecordingPrinter;

constexpr float kDot = 25.4f / 600.0f;
// A printable area of 203 × 287 mm at 600 dots per inch.
constexpr int kWidthDots = 4795;
constexpr int kHeightDots = 6779;

int Dots(float mm) { return graphics::RoundHalfEven(mm / kDot); }

// The picture: the outline of a rectangle from (0, 0) to (400, 500) in colour
// 9, which is drawn solid and thin on a device.
void Rectangle() {
  graphics::SetDrawColor(9);
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(1);
  for (const auto& [x, y] :
       std::vector<std::pair<float, float>>{{0, 500}, {400, 500}, {400, 0}, {0, 0}, {0, 500}}) {
    graphics::BUF_POINT(x, y, 0);
  }
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
}

class PrinterDialogs : public kelmira::test_support::HeadlessPanel {
 protected:
  void SetUp() override {
    StartScreen(800, 600);
    graphics::ResetGraphicsKernel();
    graphics::WID_RIS = Rectangle;
    // Plan view: view coordinates are the world's X and Y.
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    RecordingPrinter::Install(kWidthDots, kHeightDots, 600);
  }

  void TearDown() override {
    RecordingPrinter::Remove();
    graphics::ResetGraphicsKernel();
    HeadlessPanel::TearDown();
  }

  static graphics::PrinterState& State() { return graphics::ThePrinterState(); }

  static std::string PanelLine(int n) {
    return base::Cp866ToUtf8(
        ui::SelectLanguageField(ui::TheMenuState().panelLines[static_cast<std::size_t>(n)]));
  }
};

TEST_F(PrinterDialogs, EverySheetIsAJobOfItsOwnInRowOrder) {
  State().SheetSize = {210.0f, 297.0f};
  Keys("9");
  graphics::SheetPrintCommand();
  EXPECT_TRUE(AllKeysRead());
  const std::vector<RecordedJob>& jobs = RecordingPrinter::Jobs();
  // 400 × 500 mm at scale 1 on 210 × 297 mm sheets: 2 × 2.
  ASSERT_EQ(jobs.size(), 4u);
  const int columns[] = {1, 2, 1, 2};
  const int rows[] = {1, 1, 2, 2};
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "job " << k + 1);
    EXPECT_EQ(jobs[k].name, "Prelix");
    EXPECT_TRUE(jobs[k].ended);
    EXPECT_EQ(jobs[k].clipWidth, Dots(210.0f));
    EXPECT_EQ(jobs[k].clipHeight, Dots(297.0f));
    // The whole outline, moved by the sheet's paper offset.
    const float offsetX = (columns[k] - 1) * 210.0f;
    const float offsetY = (rows[k] - 1) * 297.0f;
    std::vector<DotOp> expected;
    bool first = true;
    for (const auto& [x, y] :
         std::vector<std::pair<float, float>>{{0, 500}, {400, 500}, {400, 0}, {0, 0}, {0, 500}}) {
      expected.push_back({Dots(x - offsetX), Dots(500 - y - offsetY), first});
      first = false;
    }
    ASSERT_EQ(jobs[k].ops.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(jobs[k].ops[i].x, expected[i].x) << i;
      EXPECT_EQ(jobs[k].ops[i].y, expected[i].y) << i;
      EXPECT_EQ(jobs[k].ops[i].move, expected[i].move) << i;
    }
  }
  // The second job holds the strip from one sheet width to two: the right
  // edge at 400 mm lies 190 mm into it.
  EXPECT_EQ(jobs[1].ops[1].x, Dots(190.0f));
}

TEST_F(PrinterDialogs, ExportPathFitsOneSheetAndAddsCornerMarks) {
  Keys("9");
  unsigned char key = 0;
  graphics::PrintCommand(key);
  EXPECT_EQ(key, '9');
  EXPECT_TRUE(AllKeysRead());
  // The printable area became the sheet, the picture 400 × 500 is taller than
  // wide: orientation 0, scale min(203/400, 287/500) = 203/400.
  EXPECT_EQ(State().PrintOrientation, 0);
  const float scale = graphics::TheDrawingSettings().deviceDivisor;
  EXPECT_NEAR(scale, kWidthDots * kDot / 400.0f, 1e-5f);
  const std::vector<RecordedJob>& jobs = RecordingPrinter::Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  const RecordedJob& job = jobs[0];
  EXPECT_EQ(job.clipWidth, kWidthDots);
  EXPECT_EQ(job.clipHeight, kHeightDots);
  // The picture's top left corner on the first dot, then the marks.
  ASSERT_EQ(job.ops.size(), 5u + 12u);
  EXPECT_EQ(job.ops[0].x, 0);
  EXPECT_EQ(job.ops[0].y, 0);
  EXPECT_EQ(job.ops[2].y, Dots(500 * scale));
  const auto marks = graphics::CornerMarks(115, kWidthDots, kHeightDots);
  for (std::size_t m = 0; m < marks.size(); ++m) {
    for (std::size_t p = 0; p < 3; ++p) {
      const DotOp& op = job.ops[5 + 3 * m + p];
      EXPECT_EQ(op.x, marks[m][p].x) << m << "," << p;
      EXPECT_EQ(op.y, marks[m][p].y) << m << "," << p;
      EXPECT_EQ(op.move, p == 0);
    }
  }
  // Afterwards the screen is the device again.
  EXPECT_EQ(graphics::TheDrawingSettings().OutputMode, graphics::kOutputScreen);
  EXPECT_EQ(graphics::DevicePlot, graphics::KernelDevicePlot);
}

TEST_F(PrinterDialogs, ExportPathHoldsTheSheetToThePrintableArea) {
  // Sheet width 250 on a printer 203 mm wide; Escape leaves.
  Keys("7250{Enter}{Esc}");
  unsigned char key = 0;
  graphics::PrintCommand(key);
  EXPECT_EQ(key, 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_NEAR(State().SheetSize.width, kWidthDots * kDot, 1e-3f);
  EXPECT_NEAR(State().SheetSize.width, 203.0f, 0.05f);
  EXPECT_TRUE(RecordingPrinter::Jobs().empty());
}

TEST_F(PrinterDialogs, ExportPathWithoutPrinterSaysSoOnEveryPassAndNeverPrints) {
  RecordingPrinter::InstallMissing();
  // Each pass waits for a key after the message: "a", "b", "c". Between
  // them "0" shows the frames again and "9" tries to print.
  Keys("a0b9c{Esc}");
  unsigned char key = 0;
  graphics::PrintCommand(key);
  EXPECT_EQ(key, 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_TRUE(RecordingPrinter::Jobs().empty());
  // The default page stood in for the printer.
  EXPECT_NEAR(State().SheetSize.width, 199.98f, 1e-2f);
  EXPECT_NEAR(State().SheetSize.length, 286.97f, 1e-2f);
}

TEST_F(PrinterDialogs, OutputSubmenuKeepsItsPresetSheetOnASmallerPrinter) {
  State().SheetSize = {210.0f, 297.0f};
  State().PrintOrientation = 1;
  Keys("9");
  graphics::SheetPrintCommand();
  EXPECT_EQ(State().SheetSize.width, 210.0f);
  EXPECT_EQ(State().SheetSize.length, 297.0f);
  EXPECT_EQ(State().PrintOrientation, 1);
  ASSERT_FALSE(RecordingPrinter::Jobs().empty());
  EXPECT_EQ(RecordingPrinter::Jobs()[0].clipWidth, Dots(210.0f));
  // Turned: 500 along the sheet's width (3 sheets of 210), 400 along its
  // length (2 of 297).
  EXPECT_EQ(RecordingPrinter::Jobs().size(), 6u);
}

TEST_F(PrinterDialogs, OutputSubmenuWithoutPrinterTellsAndPrintsNothing) {
  RecordingPrinter::InstallMissing();
  Keys("9x0");
  graphics::SheetPrintCommand();
  EXPECT_TRUE(AllKeysRead());
  EXPECT_TRUE(RecordingPrinter::Jobs().empty());
}

TEST_F(PrinterDialogs, RefusedJobIsReportedAndEndsThePrinting) {
  RecordingPrinter::RefuseJobs();
  State().SheetSize = {210.0f, 297.0f};
  Keys("9x");
  graphics::SheetPrintCommand();
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(RecordingPrinter::Jobs().size(), 1u);
  EXPECT_NE(PanelLine(0).find("refused"), std::string::npos) << PanelLine(0);
  EXPECT_NE(PanelLine(1).find("1,1: refused by the test"), std::string::npos) << PanelLine(1);
  EXPECT_EQ(graphics::DevicePlot, graphics::KernelDevicePlot);
}

// Each sheet is a job: more than 20 are printed only after a yes to their
// count; 20 are printed without a question. Escape ends the printing.
TEST_F(PrinterDialogs, ManySheetsAreAskedForFirst) {
  struct Case {
    graphics::SheetDimensions sheet;
    const char* keys;
    std::size_t jobs;
    const char* question;  // nullptr: none asked
  };
  // The 400 × 500 mm picture at scale 1.
  const Case cases[] = {
      {{100.0f, 100.0f}, "9", 20, nullptr},
      {{90.0f, 100.0f}, "9N", 0, "25 sheets: print them? (Y/N)"},
      {{90.0f, 100.0f}, "9Y", 25, "25 sheets: print them? (Y/N)"},
      // An Escape typed ahead stops the printing after the first sheet.
      {{90.0f, 100.0f}, "9Y{Esc}", 1, "25 sheets: print them? (Y/N)"},
      {{1.0f, 1.0f}, "9n", 0, "200000 sheets: print them? (Y/N)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RecordingPrinter::Install(kWidthDots, kHeightDots, 600);
    State().SheetSize = c.sheet;
    ui::TheMenuState().panelLines.fill("");
    Keys(c.keys);
    graphics::SheetPrintCommand();
    EXPECT_TRUE(AllKeysRead());
    EXPECT_EQ(RecordingPrinter::Jobs().size(), c.jobs);
    if (c.question) {
      EXPECT_EQ(PanelLine(0), c.question);
    } else {
      EXPECT_EQ(PanelLine(0).find("print them"), std::string::npos) << PanelLine(0);
    }
  }
}

// A scale typed without its decimal point gives hundreds of thousands of
// sheet frames: a waiting key stops their drawing after the frame it waits
// behind, and the dialog goes on with that key at once.
TEST_F(PrinterDialogs, SheetFramesStopWhenAKeyWaits) {
  State().SheetSize = {203.0f, 287.0f};
  graphics::PrintSetup(0, 0, 400, 500, 1.0f, 0, 0);
  EXPECT_EQ(graphics::ShowSheetFrames(), 4);
  graphics::PrintSetup(0, 0, 400, 500, 389.0f, 0, 0);
  ASSERT_GT(State().total, 500000);
  Keys("x");
  EXPECT_EQ(graphics::ShowSheetFrames(), 1);
  // The key stays for whoever reads next.
  EXPECT_FALSE(AllKeysRead());
  EXPECT_EQ(platform::ReadKey(), 'x');

  // The dialog: scale 389, then Escape typed ahead; without the stop this
  // pass would draw 519,000 frames before the Escape is read.
  float x1 = 0, y1 = 0, x2 = 400, y2 = 500, scale = 1.0f, shiftX = 0, shiftY = 0;
  Keys("3389{Enter}{Esc}");
  unsigned char key = 0;
  graphics::PrinterDialog(x1, y1, x2, y2, scale, shiftX, shiftY, key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(scale, 389.0f);
}

TEST_F(PrinterDialogs, ScalesAtOrBelowZeroAreRefused) {
  float x1 = 0, y1 = 0, x2 = 400, y2 = 500, scale = 1.0f, shiftX = 0, shiftY = 0;
  // Scale 0, then size X -10: both refused with a message and a key.
  Keys("30{Enter}x1-10{Enter}x32{Enter}0");
  graphics::SheetPrinterDialog(x1, y1, x2, y2, scale, shiftX, shiftY);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(scale, 2.0f);
}

TEST_F(PrinterDialogs, ExportPathSizeEntrySetsTheScale) {
  // X dimension 100 mm for the 400 wide picture: scale 0.25; then "6" turns.
  Keys("1{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}100{Enter}6{Esc}");
  unsigned char key = 0;
  graphics::PrintCommand(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_NEAR(graphics::TheDrawingSettings().deviceDivisor, 0.25f, 1e-6f);
  EXPECT_EQ(State().PrintOrientation, 1);
}

}  // namespace
