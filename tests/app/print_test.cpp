// The program run headless against a print server the test starts: the
// export menu's print item prints the house on one sheet with its corner
// marks, the output submenu's print item prints it over several sheets, each
// a job of one page, and the log tables print one job per table sheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "drawings/log_table_layout.h"
#include "drawings/sheet_state.h"
#include "graphics/graphics_kernel.h"
#include "model/project.h"
#include "model/startup.h"
#include "support/headless_screen.h"
#include "support/temp_directory.h"
#include "tests/graphics/print_server.h"

namespace {

using kelmira::test_support::PrintServer;
using kelmira::test_support::RunProgram;
using kelmira::test_support::TempDirectory;

int RunHeadless(const TempDirectory& dir, const std::string& keys, std::string& output) {
  return RunProgram({KELMIRA_BINARY, "--headless=1024x768", "--keys-text", keys}, &output, 120,
                    dir.path());
}

// Dark pixels of the page within a rectangle, at `dpi`.
int DarkDots(const std::string& pdf, int dpi, int x, int y, int w, int h) {
  TempDirectory dir;
  std::string out;
  if (RunProgram({"pdftoppm", "-r", std::to_string(dpi), "-gray", "-aa", "no", "-aaVector", "no",
                  "-x", std::to_string(x), "-y", std::to_string(y), "-W", std::to_string(w), "-H",
                  std::to_string(h), "-singlefile", pdf, dir.Path("page")},
                 &out) != 0) {
    return -1;
  }
  FILE* f = std::fopen(dir.Path("page.pgm").c_str(), "rb");
  if (f == nullptr) return -1;
  int width = 0, height = 0, maximum = 0, dark = -1;
  if (std::fscanf(f, "P5 %d %d %d", &width, &height, &maximum) == 3 && std::fgetc(f) != EOF) {
    dark = 0;
    for (int i = 0; i < width * height; ++i) dark += std::fgetc(f) < 128 ? 1 : 0;
  }
  std::fclose(f);
  return dark;
}

int Pages(const std::string& pdf) {
  std::string info;
  if (RunProgram({"pdfinfo", pdf}, &info) != 0) return -1;
  const std::size_t at = info.find("Pages:");
  int pages = -1;
  if (at != std::string::npos) std::sscanf(info.c_str() + at, "Pages: %d", &pages);
  return pages;
}

// Past the description screen, the house view menu, its output submenu.
constexpr const char* kHouseOutput = " 50";

class ProgramPrinting : public testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "starting a print server needs root";
  }
};

TEST_F(ProgramPrinting, ExportMenuPrintsTheHouseOnOneSheetWithCornerMarks) {
  PrintServer server;
  std::string error;
  ASSERT_TRUE(server.Start(true, error)) << error;
  TempDirectory dir;
  std::string output;
  // File output, print item, "9" prints; the thickness screen's colour and
  // spacing are taken as they are.
  ASSERT_EQ(RunHeadless(dir, std::string(kHouseOutput) + "219{Enter}{Enter}", output), 0) << output;
  const std::vector<std::string> jobs = server.WaitForJobs(1);
  ASSERT_EQ(jobs.size(), 1u) << server.Log();
  EXPECT_EQ(Pages(jobs[0]), 1);
  EXPECT_EQ(server.Title(1), "Prelix\n");
  // The marks sit in the corners of the printable area (5 mm in: 118 dots
  // at 600 dpi), 115 dots long.
  EXPECT_GT(DarkDots(jobs[0], 600, 112, 112, 130, 12), 0);   // top left, along the top
  EXPECT_GT(DarkDots(jobs[0], 600, 112, 150, 12, 60), 0);    // top left, down the side
  EXPECT_GT(DarkDots(jobs[0], 600, 4836, 6890, 12, 12), 0);  // bottom right corner
}

TEST_F(ProgramPrinting, OutputSubmenuPrintsTheHouseOverSeveralOnePageJobs) {
  PrintServer server;
  std::string error;
  ASSERT_TRUE(server.Start(true, error)) << error;
  TempDirectory dir;
  std::string output;
  ASSERT_EQ(RunHeadless(dir, std::string(kHouseOutput) + "19{Enter}{Enter}", output), 0) << output;
  // Wait for at least one; the server has none pending when it returns.
  const std::vector<std::string> jobs = server.WaitForJobs(1);
  ASSERT_GT(jobs.size(), 1u) << server.Log();
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "job " << k + 1);
    EXPECT_EQ(Pages(jobs[k]), 1);
    EXPECT_EQ(server.Title(static_cast<int>(k + 1)), "Prelix\n");
  }
  // Some sheet carries lines of the house.
  int dark = 0;
  for (const std::string& job : jobs) dark += DarkDots(job, 75, 0, 0, 620, 877);
  EXPECT_GT(dark, 0);
}

// The sheets of the default project's log tables as the program's own
// drawing counts them.
int DefaultProjectTableSheets() {
  kelmira::test_support::StartHeadlessScreen(1024, 768);
  graphics::ResetGraphicsKernel();
  model::StartModules(std::nullopt);
  model::BuildStartProject();
  drawings::DrawLogTables(model::TheProject());
  const int sheets = drawings::TheSheetState().SheetCount;
  graphics::ResetGraphicsKernel();
  drawings::ResetSheetState();
  return sheets;
}

// Main menu item 8, its print item (the 210 x 297 page with the drawing's X
// along the sheet length), the submenu's print item, "9", the thickness
// screen taken as it is. Every table sheet lies along one printed sheet: as
// many one-page jobs as table sheets, each with the long edges of a table
// frame running down the page (270 mm) at the places the picture has them.
TEST_F(ProgramPrinting, LogTablesPrintOneJobPerTableSheet) {
  const int sheets = DefaultProjectTableSheets();
  ASSERT_GT(sheets, 1);
  PrintServer server;
  std::string error;
  ASSERT_TRUE(server.Start(true, error)) << error;
  TempDirectory dir;
  std::string output;
  ASSERT_EQ(RunHeadless(dir, " 8319{Enter}{Enter}", output), 0) << output;
  const std::vector<std::string> jobs = server.WaitForJobs(static_cast<std::size_t>(sheets), 60);
  ASSERT_EQ(jobs.size(), static_cast<std::size_t>(sheets)) << server.Log();
  // Page dots at 600 dpi: the printable area starts 5 mm (118 dots) in; the
  // frame's edge at the sheet's top (y 200) lands on its first column, the
  // edge at y 30 170 mm (4016 dots) further; x 280 … 10 runs down the page
  // from the printable area's top for 270 mm (6378 dots).
  constexpr int kMargin = 118;
  constexpr int kLowerEdge = kMargin + 4016;
  constexpr int kFrameEnd = kMargin + 6378;
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "job " << k + 1);
    EXPECT_EQ(Pages(jobs[k]), 1);
    EXPECT_EQ(server.Title(static_cast<int>(k + 1)), "Prelix\n");
    // Both long edges, near the top of the frame and near its bottom.
    for (const int y : {kMargin + 300, kFrameEnd - 300}) {
      EXPECT_GT(DarkDots(jobs[k], 600, kMargin - 12, y, 24, 40), 0) << y;
      EXPECT_GT(DarkDots(jobs[k], 600, kLowerEdge - 12, y, 24, 40), 0) << y;
    }
    // Below the frame's end the page is blank.
    EXPECT_EQ(DarkDots(jobs[k], 600, kMargin + 100, kFrameEnd + 60, 3800, 200), 0);
  }
}

}  // namespace
