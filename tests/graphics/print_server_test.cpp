// Printing against a real print server that the test starts itself: the
// sheets of a picture arrive as that many jobs of one page each, named
// "Prelix", with lines where the picture has them on that sheet and nothing
// elsewhere; without a default printer the dialog says so and nothing is
// printed.
#include "tests/graphics/print_server.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/display_list.h"
#include "graphics/graphics_kernel.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/print_command.h"
#include "graphics/printer_state.h"
#include "graphics/sheet_print_command.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "ui/headless_panel.h"
#include "ui/platform/printer.h"

namespace {

using kelmira::test_support::PrintServer;
using kelmira::test_support::RunProgram;

// The picture: a rectangle from (0, 0) to (380, 500), thin and solid.
void Rectangle() {
  graphics::SetDrawColor(9);
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(1);
  for (const auto& [x, y] :
       std::vector<std::pair<float, float>>{{0, 500}, {380, 500}, {380, 0}, {0, 0}, {0, 500}}) {
    graphics::BUF_POINT(x, y, 0);
  }
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
}

// Dark pixels of the page of `pdf` within a rectangle of dots at 600 dpi.
int DarkDots(const std::string& pdf, int x, int y, int w, int h) {
  char prefix[] = "/tmp/kelmira-page-XXXXXX";
  const int fd = ::mkstemp(prefix);
  if (fd < 0) return -1;
  ::close(fd);
  const std::string base = prefix;
  std::string out;
  const int status =
      RunProgram({"pdftoppm", "-r", "600", "-gray", "-aa", "no", "-aaVector", "no", "-x",
                  std::to_string(x), "-y", std::to_string(y), "-W", std::to_string(w), "-H",
                  std::to_string(h), "-singlefile", pdf, base},
                 &out);
  std::remove(base.c_str());
  const std::string image = base + ".pgm";
  int dark = -1;
  if (FILE* f = std::fopen(image.c_str(), "rb"); f != nullptr && status == 0) {
    int width = 0, height = 0, maximum = 0;
    if (std::fscanf(f, "P5 %d %d %d", &width, &height, &maximum) == 3 && std::fgetc(f) != EOF) {
      dark = 0;
      for (int i = 0; i < width * height; ++i) dark += std::fgetc(f) < 128 ? 1 : 0;
    }
    std::fclose(f);
  }
  std::remove(image.c_str());
  return dark;
}

class PrintServerTest : public kelmira::test_support::HeadlessPanel {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "starting a print server needs root";
    StartScreen(800, 600);
    graphics::ResetGraphicsKernel();
    graphics::WID_RIS = Rectangle;
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    platform::ResetPrinterOps();
  }

  void TearDown() override {
    graphics::ResetGraphicsKernel();
    HeadlessPanel::TearDown();
  }
};

TEST_F(PrintServerTest, SheetsArriveAsOnePageJobsWithTheirLines) {
  PrintServer server;
  std::string error;
  ASSERT_TRUE(server.Start(true, error)) << error;
  graphics::ThePrinterState().SheetSize = {200.0f, 287.0f};
  Keys("9");
  graphics::SheetPrintCommand();
  EXPECT_TRUE(AllKeysRead());
  // The queue's printable area: its A4 of 595 × 842 points (209.9 × 297.04
  // mm) less 5 mm all round.
  EXPECT_EQ(graphics::ThePrinterState().dpiX, 600.0f);
  EXPECT_NEAR(graphics::ThePrinterState().resolutionX, 4722.0f, 1.0f);
  EXPECT_NEAR(graphics::ThePrinterState().resolutionY, 6780.0f, 1.0f);
  // 380 × 500 mm on 200 × 287 mm sheets: 2 across, 2 down.
  const std::vector<std::string> jobs = server.WaitForJobs(4);
  ASSERT_EQ(jobs.size(), 4u) << server.Log();

  // Page dots of the edges: the printable area starts 5 mm (118 dots) in.
  constexpr int kMargin = 118;
  const int leftEdge = kMargin;           // x = 0 on the first column
  const int rightEdge = kMargin + 4252;   // x = 380: 180 mm into the second
  const int topEdge = kMargin;            // y = 500 on the first row
  const int bottomEdge = kMargin + 5031;  // y = 0: 213 mm into the second
  struct Sheet {
    bool left, right, top, bottom;
  };
  const Sheet sheets[] = {{true, false, true, false},
                          {false, true, true, false},
                          {true, false, false, true},
                          {false, true, false, true}};
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "job " << k + 1);
    EXPECT_EQ(server.Title(static_cast<int>(k + 1)), "Prelix\n");
    std::string info;
    ASSERT_EQ(RunProgram({"pdfinfo", jobs[k]}, &info), 0) << info;
    int pages = 0;
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    EXPECT_EQ(std::sscanf(info.c_str() + at, "Pages: %d", &pages), 1);
    EXPECT_EQ(pages, 1);
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const Sheet& s = sheets[k];
    // A strip 24 dots across each edge's place, away from the corners.
    EXPECT_EQ(DarkDots(jobs[k], leftEdge - 12, 2000, 24, 100) > 0, s.left);
    EXPECT_EQ(DarkDots(jobs[k], rightEdge - 12, 2000, 24, 100) > 0, s.right);
    EXPECT_EQ(DarkDots(jobs[k], 2000, topEdge - 12, 100, 24) > 0, s.top);
    EXPECT_EQ(DarkDots(jobs[k], 2000, bottomEdge - 12, 100, 24) > 0, s.bottom);
    // Inside the rectangle there is nothing.
    EXPECT_EQ(DarkDots(jobs[k], 2000, 2000, 100, 100), 0);
  }
}

TEST_F(PrintServerTest, WithoutDefaultPrinterTheDialogSaysSoAndPrintsNothing) {
  PrintServer server;
  std::string error;
  ASSERT_TRUE(server.Start(false, error)) << error;
  // A key after the message on each pass; "9" tries to print in between.
  Keys("a9b{Esc}");
  unsigned char key = 0;
  graphics::PrintCommand(key);
  EXPECT_EQ(key, 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_TRUE(graphics::ThePrinterState().device.empty());
  EXPECT_TRUE(server.Jobs().empty());
  std::string pending;
  RunProgram({"lpstat", "-h", server.Socket(), "-W", "all", "-o"}, &pending);
  EXPECT_EQ(pending, "");
}

}  // namespace
