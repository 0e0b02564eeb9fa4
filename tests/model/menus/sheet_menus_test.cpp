// The sheet commands reached from the main menu: the blank count of item 9
// after a cutting plan, the plan's menu figures and its refused blank length,
// a development wall number outside the walls refused with nothing changed,
// a .TBB name that cannot be written reported in the panel, and the printing
// page each command sets before its output submenu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/cutting_plan.h"
#include "drawings/log_tables.h"
#include "drawings/print_items.h"
#include "drawings/sheet_state.h"
#include "drawings/wall_developments.h"
#include "graphics/printer_state.h"
#include "graphics/sheet_print_command.h"
#include "model/menus/main_menu.h"
#include "model/menus/menu_fixture.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/startup.h"
#include "support/temp_directory.h"
#include "tests/graphics/recording_printer.h"
#include "ui/menu_state.h"

namespace {

using kelmira::test_support::MenuTest;
using kelmira::test_support::RecordedJob;
using kelmira::test_support::RecordingPrinter;
using kelmira::test_support::TempDirectory;

class SheetMenus : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    drawings::ResetSheetState();
    model::TheOutputSettings() = model::OutputSettings{};
    graphics::ResetPrinterState();
  }
  void TearDown() override {
    drawings::ResetPrintItems();
    RecordingPrinter::Remove();
    graphics::ResetPrinterState();
    drawings::ResetSheetState();
    model::TheOutputSettings() = model::OutputSettings{};
    MenuTest::TearDown();
  }

  static unsigned char RunMainMenu(unsigned char key) {
    model::MainMenu(key);
    return key;
  }

  static std::string ValueOf(int item) {
    const std::string& value = ui::TheMenuState().items[static_cast<std::size_t>(item)].valueText;
    return value.substr(value.find_first_not_of(' '));
  }
};

// "]" typed ahead waits through the plan and leaves its menu; an Escape typed
// ahead abandons the plan right after its first step, which opened blank 1,
// and the next Escape leaves.
TEST_F(SheetMenus, MainMenuShowsTheBlanksOfTheLastPlan) {
  Keys("9]{Esc}");
  EXPECT_EQ(RunMainMenu(']'), 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(drawings::BlankCount(), 54);
  EXPECT_EQ(ui::TheMenuState().items[9].text, "Detale");
  EXPECT_EQ(ValueOf(9), "54");

  Keys("9{Esc}{Esc}{Esc}");
  EXPECT_EQ(RunMainMenu(']'), 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(drawings::BlankCount(), 1);
  EXPECT_EQ(ValueOf(9), "1");
  const model::Project& project = model::TheProject();
  for (int i = 1; i <= project.nLogs; ++i) EXPECT_EQ(project.logs[i].blankNumber, 0) << i;
}

// The gap edited to 0 packs tighter; a blank length of 0 is refused with a
// message and keeps the plan; every log of the default house is planned.
TEST_F(SheetMenus, CuttingPlanFiguresFollowItsParameters) {
  Keys(
      "80{Enter}"   // gap 0
      "10{Enter} "  // blank length 0: refused, a key
      "{Esc}");
  unsigned char key = '9';
  drawings::CuttingPlanCommand(key);
  EXPECT_EQ(key, 27);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(model::TheOutputSettings().BlankGap, 0.0f);
  EXPECT_EQ(model::TheOutputSettings().BlankLength, 600.0f);
  const drawings::CuttingPlanFigures& f = drawings::TheCuttingPlanFigures();
  EXPECT_LE(f.BlankCount, 54);
  EXPECT_EQ(f.LongLogCount, 0);
  EXPECT_LE(f.MaxBlankUse, 600.0f);
  EXPECT_EQ(base::Cp866ToUtf8(ui::TheMenuState().items[1].text), "D~l.Surowca");
  EXPECT_EQ(ValueOf(1), "600.0");
  EXPECT_EQ(ValueOf(8), "0.00");
  const model::Project& project = model::TheProject();
  for (int i = 1; i <= project.nLogs; ++i) EXPECT_GE(project.logs[i].blankNumber, 1) << i;
}

// A course range leaves the beams and the other courses out; "from" set to
// 0 clears "to" and plans every log again. The menu is left with "]", which
// (unlike an Escape) does not stop the plan it waits behind.
TEST_F(SheetMenus, CourseRangeAndItsReset) {
  Keys("23{Enter}5{Enter}]");
  unsigned char key = '9';
  drawings::CuttingPlanCommand(key);
  const model::Project& project = model::TheProject();
  for (int i = 1; i <= project.nLogs; ++i) {
    const model::Log& log = project.logs[i];
    const bool inRange = log.course >= 3 && log.course <= 5;
    EXPECT_EQ(log.blankNumber >= 1, inRange) << i;
    if (!inRange) {
      EXPECT_EQ(log.blankNumber, -1) << i;
    }
  }
  EXPECT_EQ(ui::TheMenuState().items[2].text, "Wie~nce od 3 do 5");

  Keys("20{Enter}{Enter}]");
  drawings::CuttingPlanCommand(key);
  EXPECT_EQ(drawings::TheSheetState().PlanToCourse, 0);
  EXPECT_EQ(ui::TheMenuState().items[2].text, "Wie~nce od 0 do 0");
  for (int i = 1; i <= project.nLogs; ++i) EXPECT_GE(project.logs[i].blankNumber, 1) << i;
}

TEST_F(SheetMenus, DevelopmentWallNumberOutsideTheWallsIsRefused) {
  const int walls = model::TheProject().nWalls;
  ASSERT_GT(walls, 1);
  // Next wall (place 2), then a number past the last wall: refused, a key.
  Keys("41" + std::to_string(walls + 1) + "{Enter} {Esc}");
  unsigned char key = '7';
  drawings::WallDevelopmentsCommand(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(drawings::TheSheetState().developmentPosition, 2);
  EXPECT_EQ(PanelLine(0), "Nie ma ~sciany o tym numerze");
}

// Scale 0.35, then two points typed 35 sheet units apart: 100 cm of the wall.
TEST_F(SheetMenus, DevelopmentDistanceInCentimetresOfTheWall) {
  Keys("20.35{Enter}6G10{Enter}20{Enter}0{Enter}G45{Enter}20{Enter}0{Enter} {Esc}");
  unsigned char key = '7';
  drawings::WallDevelopmentsCommand(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(model::TheOutputSettings().DevScale, 0.35f);
  EXPECT_EQ(PanelLine(0), " Odleg~lo~s~c  100.000 X 100.000 Y   0.000 Z   0.000");
}

// The failure names the file in whichever language the panel shows, beside
// the reason in that language.
TEST_F(SheetMenus, UnwritableLogPositionFileIsReported) {
  struct Case {
    int language;
    const char* heading;
  };
  const Case cases[] = {{base::kPolish, "Plik nie zosta~l zapisany:"},
                        {base::kEnglish, "The file was not written:"},
                        {base::kRussian, "Файл не записан:"}};
  TempDirectory dir;
  const std::string name = dir.Path("missing/DOMEK");
  for (const Case& c : cases) {
    base::Language() = c.language;
    model::TheProgramState().projectName.clear();
    Keys("6" + name + "{Enter} {Esc}");
    unsigned char key = '8';
    drawings::LogTablesCommand(key);
    EXPECT_TRUE(AllKeysRead());
    EXPECT_EQ(PanelLine(0), c.heading);
    const std::string detail = PanelLine(1);
    EXPECT_EQ(detail.rfind(name + ".TBB: ", 0), 0u) << detail;
    EXPECT_GT(detail.size(), name.size() + 6) << "no reason given: " << detail;
    EXPECT_EQ(dir.Listing(), "");
  }
}

// Item 2 of the tables and the developments: a scale of 0 is refused with a
// message and changes nothing; 0.5 becomes the command's scale.
TEST_F(SheetMenus, SheetScaleItemsRefuseZero) {
  using Command = void (*)(unsigned char&);
  struct Case {
    const char* name;
    Command command;
    float& setting;
  };
  model::OutputSettings& settings = model::TheOutputSettings();
  const Case cases[] = {
      {"log tables", drawings::LogTablesCommand, settings.TableScale},
      {"wall developments", drawings::WallDevelopmentsCommand, settings.DevScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The developments fit their scale on entry: the value an entry leaves.
    Keys("{Esc}");
    unsigned char key = 0;
    c.command(key);
    const float before = c.setting;
    ASSERT_NE(before, 0.5f);
    Keys("20{Enter} {Esc}");
    c.command(key);
    EXPECT_TRUE(AllKeysRead());
    EXPECT_EQ(PanelLine(0), "Skala musi by~c wi~eksza od 0");
    EXPECT_EQ(c.setting, before);
    Keys("20.5{Enter}{Esc}");
    c.command(key);
    EXPECT_TRUE(AllKeysRead());
    EXPECT_EQ(c.setting, 0.5f);
  }
}

// The printer as the output submenu's print item finds it.
struct PrintingPage {
  graphics::SheetDimensions sheet;
  int orientation = -1;
};
PrintingPage printedWith;

void RecordPrintingPage() {
  const graphics::PrinterState& printer = graphics::ThePrinterState();
  printedWith = {printer.SheetSize, printer.PrintOrientation};
}

// Each command's print item sets its page before the output submenu: the
// tables and the developments 210 x 297 with the drawing's X along the sheet
// length, the plan only the orientation (X along the printer width). After
// printing the orientation is 0 again and the sheet size stays.
TEST_F(SheetMenus, PrintItemsPresetThePrintingPage) {
  using Command = void (*)(unsigned char&);
  struct Case {
    const char* name;
    Command command;
    int orientationBefore;
    graphics::SheetDimensions expectedSheet;
    int expectedOrientation;
  };
  const Case cases[] = {
      {"log tables", drawings::LogTablesCommand, 0, {210.0f, 297.0f}, 1},
      {"wall developments", drawings::WallDevelopmentsCommand, 0, {210.0f, 297.0f}, 1},
      {"cutting plan", drawings::CuttingPlanCommand, 1, {150.0f, 200.0f}, 0},
  };
  drawings::SheetPrintItem = RecordPrintingPage;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graphics::PrinterState& printer = graphics::ThePrinterState();
    printer.SheetSize = {150.0f, 200.0f};
    printer.PrintOrientation = c.orientationBefore;
    printedWith = {};
    // Item 3 opens the output submenu, its item 1 prints; Escape leaves the
    // submenu, a second the command.
    Keys("31{Esc}{Esc}");
    unsigned char key = 0;
    c.command(key);
    EXPECT_TRUE(AllKeysRead());
    EXPECT_EQ(key, 27);
    EXPECT_EQ(printedWith.sheet.width, c.expectedSheet.width);
    EXPECT_EQ(printedWith.sheet.length, c.expectedSheet.length);
    EXPECT_EQ(printedWith.orientation, c.expectedOrientation);
    EXPECT_EQ(printer.PrintOrientation, 0);
    EXPECT_EQ(printer.SheetSize.width, c.expectedSheet.width);
    EXPECT_EQ(printer.SheetSize.length, c.expectedSheet.length);
  }
}

// The longest line of a job inside its clip rectangle, along paper x and
// along paper y (dots).
struct LongestLines {
  int alongX = 0;
  int alongY = 0;
};
LongestLines Longest(const RecordedJob& job) {
  LongestLines longest;
  const auto inside = [&job](const kelmira::test_support::DotOp& p) {
    return p.x >= 0 && p.y >= 0 && p.x <= job.clipWidth && p.y <= job.clipHeight;
  };
  for (std::size_t k = 1; k < job.ops.size(); ++k) {
    const auto& a = job.ops[k - 1];
    const auto& b = job.ops[k];
    if (b.move || !inside(a) || !inside(b)) continue;
    if (a.y == b.y) longest.alongX = std::max(longest.alongX, std::abs(b.x - a.x));
    if (a.x == b.x) longest.alongY = std::max(longest.alongY, std::abs(b.y - a.y));
  }
  return longest;
}

// The log tables printed through their menu on a printer whose printable
// area (200 x 287 mm) is smaller than the preset page: every job is clipped
// to 210 x 297 mm, one job per table sheet, and each table sheet lies along
// the paper's length (its 270 mm frame lines run down the page).
TEST_F(SheetMenus, LogTablesPrintOneTableSheetPerJob) {
  RecordingPrinter::Install(4724, 6780, 600);
  drawings::SheetPrintItem = graphics::SheetPrintCommand;
  // Output submenu, print, "9" in the dialog (the thickness screen is the
  // kernel's silent default here); then "]" out of the submenu and out of
  // the tables: an Escape typed ahead would end the printing after its
  // first sheet.
  Keys("319]]");
  unsigned char key = 0;
  drawings::LogTablesCommand(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(key, ']');
  const int sheets = drawings::TheSheetState().SheetCount;
  ASSERT_GT(sheets, 1);
  const std::vector<RecordedJob>& jobs = RecordingPrinter::Jobs();
  ASSERT_EQ(static_cast<int>(jobs.size()), sheets);
  constexpr double kDotsPerMm = 600.0 / 25.4;
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "job " << k + 1);
    EXPECT_EQ(jobs[k].name, "Prelix");
    EXPECT_TRUE(jobs[k].ended);
    EXPECT_EQ(jobs[k].clipWidth, 4961);
    EXPECT_EQ(jobs[k].clipHeight, 7016);
    const LongestLines longest = Longest(jobs[k]);
    EXPECT_NEAR(longest.alongY, 270.0 * kDotsPerMm, 2.0);
    EXPECT_NEAR(longest.alongX, 170.0 * kDotsPerMm, 2.0);
  }
}

}  // namespace
