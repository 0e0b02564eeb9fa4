// The sheets as PDF and SVG, read back with poppler, Python's XML library and
// rsvg-convert: the log tables' PDF has the program's sheet count at A4
// landscape and its first page looks like the screen's first sheet (ink
// against paper, colours inverted); a development keeps its scale on the
// page; the SVG files carry a millimetre viewBox, the title and their
// paths, and render; a failed write leaves nothing.
#include "drawings/writers/sheet_document.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/language.h"
#include "drawings/development_extent.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/wall_developments.h"
#include "graphics/redraw.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/startup.h"
#include "support/reference_image.h"
#include "support/temp_directory.h"
#include "tests/drawings/house_fixture.h"

namespace {

using kelmira::test_support::HouseScreen;
using kelmira::test_support::RgbImage;
using kelmira::test_support::TempDirectory;

struct Shell {
  int status = -1;
  std::string out;
};

Shell ShellRun(const TempDirectory& dir, const std::string& command) {
  const std::string out = dir.Path(".out");
  const int raw =
      std::system(("cd '" + dir.path() + "' && " + command + " >'" + out + "' 2>&1").c_str());
  Shell shell{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, dir.Read(".out")};
  std::remove(out.c_str());
  return shell;
}

std::string PdfInfo(const TempDirectory& dir, const std::string& file, const std::string& key) {
  const Shell s = ShellRun(dir, "pdfinfo " + file + " | grep '^" + key + ":'");
  const std::size_t colon = s.out.find(':');
  if (colon == std::string::npos) return "";
  const std::size_t start = s.out.find_first_not_of(' ', colon + 1);
  return s.out.substr(start, s.out.find('\n') - start);
}

// Ink on a grid of cells over a rectangle of the image: a cell is inked when
// a pixel in it differs from the paper and so does a neighbour (lines are
// continuous, the screen's grid dots stand alone).
constexpr int kCellsX = 36;
constexpr int kCellsY = 24;
using InkGrid = std::array<std::array<bool, kCellsX>, kCellsY>;

InkGrid InkOf(const RgbImage& image, int x1, int y1, int x2, int y2, std::uint32_t paper) {
  const auto ink = [&](int x, int y) {
    if (image.At(x, y) == paper) return false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((dx != 0 || dy != 0) && image.At(x + dx, y + dy) != paper) return true;
    return false;
  };
  InkGrid grid{};
  for (int y = std::max(y1, 1); y <= std::min(y2, image.height - 2); ++y)
    for (int x = std::max(x1, 1); x <= std::min(x2, image.width - 2); ++x)
      if (ink(x, y)) {
        const int cx = std::min((x - x1) * kCellsX / (x2 - x1 + 1), kCellsX - 1);
        const int cy = std::min((y - y1) * kCellsY / (y2 - y1 + 1), kCellsY - 1);
        grid[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] = true;
      }
  return grid;
}

class SheetDocumentTest : public HouseScreen {
 protected:
  void SetUp() override {
    SetUpScreen(1024, 768);
    drawings::ResetSheetState();
  }
  void TearDown() override {
    drawings::ResetSheetState();
    HouseScreen::TearDown();
  }
  TempDirectory dir;
};

TEST_F(SheetDocumentTest, LogTablesPdfHasEverySheetAndLooksLikeTheScreen) {
  std::string error;
  ASSERT_EQ(
      drawings::WriteSheetDocument(drawings::SheetKind::kTables, false, dir.Path("t.pdf"), error),
      model::Status::Ok)
      << error;
  // The program's own count: the log tables drawn as their command does.
  drawings::SheetScale() = model::TheOutputSettings().TableScale;
  drawings::EnterSheetPicture(drawings::DrawLogTables);
  graphics::ZoomRect(0.0f, 0.0f, 290.0f, 210.0f);  // sheet 1
  graphics::Redraw();
  const int sheets = drawings::TheSheetState().SheetCount;
  ASSERT_GT(sheets, 1);
  EXPECT_EQ(drawings::LastSheetDocumentPages(), sheets);
  EXPECT_EQ(PdfInfo(dir, "t.pdf", "Pages"), std::to_string(sheets));
  EXPECT_EQ(PdfInfo(dir, "t.pdf", "Page size").substr(0, 20), "841.89 x 595.276 pts");

  ASSERT_EQ(ShellRun(dir, "pdftoppm -r 40 -png -f 1 -l 1 -singlefile t.pdf page").status, 0);
  RgbImage page, screen = kelmira::test_support::ScreenRows(0, 768);
  ASSERT_TRUE(kelmira::test_support::ReadPng(dir.Path("page.png"), page, error)) << error;
  // The table's frame, 10 … 280 by 30 … 200 mm of the sheet, on both: the
  // page at 40 dots per inch from its top left, the screen through the view.
  // The screen draws light on black, the page dark on white.
  const auto dots = [](float mm) { return static_cast<int>(std::lround(mm / 25.4f * 40.0f)); };
  const InkGrid printed =
      InkOf(page, dots(10), dots(210 - 200), dots(280), dots(210 - 30), 0xFFFFFF);
  const graphics::Pixel topLeft = graphics::ViewToPixel(10.0f, 200.0f);
  const graphics::Pixel bottomRight = graphics::ViewToPixel(280.0f, 30.0f);
  const InkGrid shown = InkOf(screen, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, 0x000000);
  int same = 0, inked = 0;
  for (int y = 0; y < kCellsY; ++y)
    for (int x = 0; x < kCellsX; ++x) {
      same += printed[y][x] == shown[y][x] ? 1 : 0;
      inked += printed[y][x] ? 1 : 0;
    }
  EXPECT_GT(inked, kCellsX * kCellsY / 10);
  EXPECT_GT(same, kCellsX * kCellsY * 8 / 10) << same << " of " << kCellsX * kCellsY;
  drawings::LeaveSheetPicture();
}

// Every wall's development in the development order, one page each; the
// first development's dimension line of the whole wall measures its length
// at the sheet's scale on the page.
TEST_F(SheetDocumentTest, DevelopmentsKeepTheirScaleOnThePage) {
  std::string error;
  ASSERT_EQ(drawings::WriteSheetDocument(drawings::SheetKind::kDevelopments, false,
                                         dir.Path("d.svg"), error),
            model::Status::Ok)
      << error;
  const int walls = model::TheProject().nWalls;
  EXPECT_EQ(drawings::LastSheetDocumentPages(), walls);
  // The scale the first development is drawn at, as its command fits it.
  static float firstScale = 0.0f;
  drawings::ForEachDevelopment([](int place) {
    if (place == 1) firstScale = drawings::SheetScale();
  });
  ASSERT_GT(firstScale, 0.0f);
  // The overall dimension line of the first wall: 370 cm between its axes
  // in the default house, among the page's horizontal lines.
  const std::string all =
      "import re,sys,xml.etree.ElementTree as E\n"
      "r=E.parse(sys.argv[1]).getroot(); out=set()\n"
      "for p in r.iter('{http://www.w3.org/2000/svg}path'):\n"
      "  pts=[tuple(map(float,m)) for m in re.findall(r'[ML] ([-0-9.e]+) "
      "([-0-9.e]+)',p.get('d'))]\n"
      "  for a,b in zip(pts,pts[1:]):\n"
      "    if abs(a[1]-b[1])<1e-6: out.add(round(abs(a[0]-b[0]),2))\n"
      "print(' '.join(map(str,sorted(out))))\n";
  dir.Put("lengths.py", all);
  const Shell lengths = ShellRun(dir, "python3 lengths.py d-1.svg");
  ASSERT_EQ(lengths.status, 0) << lengths.out;
  const float expected = 370.0f * firstScale;  // mm on the page
  bool found = false;
  std::size_t at = 0;
  while (at < lengths.out.size()) {
    const std::size_t end = lengths.out.find_first_of(" \n", at);
    const float value = std::stof(lengths.out.substr(at, end - at));
    found = found || std::abs(value - expected) < 0.05f;
    at = end == std::string::npos ? lengths.out.size() : end + 1;
  }
  EXPECT_TRUE(found) << expected << " among " << lengths.out;
}

// Several SVG files are put in place together: a sheet whose file cannot be
// written (a directory in the way of the second) leaves no new file, and the
// older first file as it was.
TEST_F(SheetDocumentTest, AFailedSvgSheetLeavesEveryFileAsItWas) {
  dir.Put("t-1.svg", "old");
  dir.MakeDirectory("t-2.svg");
  std::string error;
  EXPECT_EQ(
      drawings::WriteSheetDocument(drawings::SheetKind::kTables, false, dir.Path("t.svg"), error),
      model::Status::FileError);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.Read("t-1.svg"), "old");
  EXPECT_EQ(dir.Listing(), "t-1.svg t-2.svg");
}

// The SVG of the log tables: a file per sheet, each with the sheet's
// millimetre viewBox, the title with its number, paths, and rendered by
// rsvg-convert without an error.
TEST_F(SheetDocumentTest, SvgFilesParseAndRender) {
  model::TheProgramState().projectTitle = "Dom";
  base::Language() = base::kPolish;
  std::string error;
  ASSERT_EQ(
      drawings::WriteSheetDocument(drawings::SheetKind::kTables, false, dir.Path("t.svg"), error),
      model::Status::Ok)
      << error;
  const int pages = drawings::LastSheetDocumentPages();
  ASSERT_GT(pages, 1);
  EXPECT_FALSE(dir.Exists("t.svg"));
  EXPECT_FALSE(dir.Exists("t-" + std::to_string(pages + 1) + ".svg"));
  const std::string script =
      "import sys,xml.etree.ElementTree as E\n"
      "n='{http://www.w3.org/2000/svg}'\n"
      "r=E.parse(sys.argv[1]).getroot()\n"
      "print(r.get('viewBox'), r.get('width'), r.get('height'))\n"
      "print(r.find(n+'title').text)\n"
      "print(len(list(r.iter(n+'path'))))\n";
  dir.Put("svg.py", script);
  for (int k = 1; k <= pages; ++k) {
    const std::string file = "t-" + std::to_string(k) + ".svg";
    const Shell s = ShellRun(dir, "python3 svg.py " + file);
    ASSERT_EQ(s.status, 0) << s.out;
    const std::string first = s.out.substr(0, s.out.find('\n'));
    EXPECT_EQ(first, "0 0 297 210 297mm 210mm") << file;
    EXPECT_NE(s.out.find("Dom – arkusz " + std::to_string(k) + "\n"), std::string::npos) << s.out;
    const int paths = std::stoi(s.out.substr(s.out.rfind('\n', s.out.size() - 2) + 1));
    EXPECT_GT(paths, 0) << file;
    const Shell render = ShellRun(dir, "rsvg-convert " + file + " -o out.png");
    EXPECT_EQ(render.status, 0) << render.out;
    EXPECT_EQ(render.out, "");
  }
}

TEST_F(SheetDocumentTest, AFailedWriteLeavesNothing) {
  dir.Put("plain", "x");
  std::string error;
  EXPECT_EQ(drawings::WriteSheetDocument(drawings::SheetKind::kView, false, dir.Path("plain/v.pdf"),
                                         error),
            model::Status::FileError);
  EXPECT_NE(error, "");
  EXPECT_EQ(dir.Listing(), "plain");
}

}  // namespace
