// The export menu and the output submenu: the name typed with the extension
// appended as it is, the overwrite question, cancelled and empty names, each
// format's writer, a file that cannot be written, the print item, the scale
// item, and the keys that leave; the house view's way into them.
#include <gtest/gtest.h>

#include <string>

#include "drawings/export_menu.h"
#include "drawings/house_view_menu.h"
#include "drawings/output_submenu.h"
#include "drawings/print_items.h"
#include "drawings/writers/cut_list_file.h"
#include "model/default_project.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "tests/drawings/writers/writer_fixture.h"
#include "ui/menu_state.h"
#include "ui/trilingual_text.h"

namespace {

using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::TestList;
using kelmira::test_support::WriterTest;

const std::string kDxfStart = "999\r\nDXF created from CAD/CAM Kelmira\r\n";

class OutputMenus : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    drawings::ResetPrintItems();
    picture = {TestList{12, {{graphics::kLinePolyline, {{0, 0, 0}, {10, 5, 0}}}}, {}}};
  }
  void TearDown() override {
    drawings::ResetPrintItems();
    WriterTest::TearDown();
  }

  // Runs the export menu in the temporary directory on a key script; returns
  // the key it left with.
  unsigned char Export(const std::string& keys) {
    const CurrentDirectory here(directory.path());
    Keys(keys);
    unsigned char key = '2';
    drawings::ExportMenu(key);
    EXPECT_TRUE(AllKeysRead()) << keys;
    return key;
  }

  static std::string PanelLine(int n) {
    return base::Cp866ToUtf8(
        ui::SelectLanguageField(ui::TheMenuState().panelLines[static_cast<std::size_t>(n)]));
  }
  static std::string Title() { return base::Cp866ToUtf8(ui::TheMenuState().items[0].text); }
};

// "plan" gives plan.DXF; a name with its own extension keeps it and gets the
// format's after it. After the end message the menu is shown again.
TEST_F(OutputMenus, TheExtensionIsAppendedToTheNameAsTyped) {
  EXPECT_EQ(Export("4plan{Enter} 4plan.dxf{Enter} {Esc}"), 27);
  EXPECT_EQ(directory.Listing(), "plan.DXF plan.dxf.DXF");
  EXPECT_EQ(directory.Read("plan.DXF").substr(0, kDxfStart.size()), kDxfStart);
  EXPECT_EQ(directory.Read("plan.DXF"), directory.Read("plan.dxf.DXF"));
  EXPECT_EQ(PanelLine(0), "Вывод завершен");
  EXPECT_EQ(Title(), "Графопостроитель");
}

TEST_F(OutputMenus, EachItemWritesItsFormat) {
  struct Case {
    const char* keys;
    const char* name;
    std::string start;
  };
  const Case cases[] = {
      {"2a{Enter}{Enter} ", "a.UGF", "     X     Y  PenNo\r\n"},
      {"3a{Enter}{Enter} ", "a.GEO", "     X     Y    Z  PenNo\r\n0.0000 0.0000 0.0000 12\r\n"},
      {"4a{Enter} ", "a.DXF", kDxfStart},
      {"5a{Enter} ", "a.SGA", ""},
      {"6a{Enter}{Enter} ", "a.TRE",
       "  X1   Y1   Z1   X2   Y2   Z2   X3    Y3    Z3  PenNo\r\n 0\r\n"},
      {"7a{Enter} ", "a.PLT", "IN;IW0,0,401,200;IP0,0,401,200;SP1;\r\n"},
  };
  for (const Case& c : cases) {
    Export(std::string(c.keys) + "{Esc}");
    EXPECT_EQ(directory.Read(c.name).substr(0, c.start.size()), c.start) << c.name;
  }
  EXPECT_EQ(directory.Read("a.SGA"), "");
  EXPECT_EQ(directory.Listing(), "a.DXF a.GEO a.PLT a.SGA a.TRE a.UGF");
}

// Only "Y" or "y" overwrites; any other answer leaves the file and shows the
// menu again, as do a cancelled or an empty name.
TEST_F(OutputMenus, AnExistingFileIsOverwrittenOnlyAfterYes) {
  directory.Put("plan.DXF", "old");
  for (const char* refusal : {"n", "N", "{Enter}", "{Esc}"}) {
    Export(std::string("4plan{Enter}") + refusal + "{Esc}");
    EXPECT_EQ(directory.Read("plan.DXF"), "old") << refusal;
    EXPECT_EQ(PanelLine(1), "Выводить в старый файл? (Y/N)");
  }
  Export("4{Enter}4plan{Esc}{Esc}");
  EXPECT_EQ(directory.Listing(), "plan.DXF");
  Export("4plan{Enter}y {Esc}");
  EXPECT_EQ(directory.Read("plan.DXF").substr(0, kDxfStart.size()), kDxfStart);
  EXPECT_EQ(directory.Listing(), "plan.DXF");
}

// A file that cannot be created is reported in the panel and the menu goes on.
TEST_F(OutputMenus, AFileThatCannotBeWrittenIsReported) {
  EXPECT_EQ(Export("4nowhere/plan{Enter}x{Esc}"), 27);
  EXPECT_EQ(directory.Listing(), "");
  EXPECT_EQ(PanelLine(0), "Файл не записан:");
  EXPECT_EQ(PanelLine(1).substr(0, 17), "nowhere/plan.DXF:");
}

void LeaveWithW(unsigned char& key) { key = 'W'; }
void HandBackEnter(unsigned char& key) { key = 13; }

// Printing is not there yet: its item and Ctrl-P say so and show the menu
// again. A print command that hands back another key than Enter, Escape or a
// bracket leaves the menu with it.
TEST_F(OutputMenus, ThePrintItem) {
  EXPECT_EQ(Export("1x{Ctrl-P}x{Esc}"), 27);
  EXPECT_EQ(PanelLine(0), "Печать: пока недоступно");
  drawings::ExportPrintCommand = HandBackEnter;
  EXPECT_EQ(Export("1{Ctrl-P}q"), 'q');
  drawings::ExportPrintCommand = LeaveWithW;
  EXPECT_EQ(Export("{Ctrl-P}"), 'W');
}

int drawings_ = 0;
void CountedTestPicture() {
  ++drawings_;
  WriterTest::DrawTestPicture();
}

// Leaving the export menu with a key it does not take also leaves the output
// submenu; item 3 edits the scale, which must stay above 0, and a new scale
// redraws the picture.
TEST_F(OutputMenus, TheOutputSubmenu) {
  graphics::WID_RIS = CountedTestPicture;
  float scale = 1.0f;
  const auto run = [&](const std::string& keys) {
    Keys(keys);
    unsigned char key = '9';
    drawings::OutputSubmenu(base::ToCp866("Таблицы"), scale, key);
    EXPECT_TRUE(AllKeysRead()) << keys;
    return key;
  };
  EXPECT_EQ(run("2q"), 'q');
  drawings_ = 0;
  EXPECT_EQ(run("32.5{Enter}{Esc}"), 27);
  EXPECT_FLOAT_EQ(scale, 2.5f);
  EXPECT_GT(drawings_, 0);
  drawings_ = 0;
  EXPECT_EQ(run("3-1{Enter}x]"), ']');
  EXPECT_FLOAT_EQ(scale, 2.5f);
  EXPECT_EQ(PanelLine(0), "Масштаб должен быть больше 0");
  EXPECT_EQ(drawings_, 0);
  EXPECT_EQ(run("3{Esc}30{Esc}]"), ']');  // cancelled edits keep the menu up
  EXPECT_FLOAT_EQ(scale, 2.5f);
  EXPECT_EQ(run("1x{Esc}"), 27);
  EXPECT_EQ(PanelLine(0), "Печать: пока недоступно");
  EXPECT_GT(drawings_, 0);  // redrawn after printing
}

// Key 0 of the house view opens the output submenu for the house picture.
TEST_F(OutputMenus, TheHouseViewWritesTheHouse) {
  drawings::InstallHouseDrawing();
  StandardViewFitted(8);
  const CurrentDirectory here(directory.path());
  Keys("022house{Enter}{Enter} 4house{Enter} {Esc}{Esc}");
  unsigned char key = 'Y';
  drawings::HouseViewMenu(key);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(key, 27);
  EXPECT_EQ(directory.Listing(), "house.DXF house.UGF");
  EXPECT_NE(directory.Read("house.DXF").find("POLYLINE"), std::string::npos);
}

}  // namespace

namespace {

// The log tables' submenu writes the cut list (item 5) with the price of
// item 6 in its material order; a price below 0 is refused, a file that
// cannot be written is reported and leaves nothing.
TEST_F(OutputMenus, TheTablesSubmenuWritesTheCutListWithItsPrice) {
  model::NewProject(model::TheProject());
  model::TheOutputSettings() = model::OutputSettings{};
  const CurrentDirectory here(directory.path());
  float scale = 1.0f;
  const auto run = [&](const std::string& keys) {
    Keys(keys);
    unsigned char key = '3';
    drawings::TablesOutputSubmenu(base::ToCp866("Таблицы"), scale, key);
    EXPECT_TRUE(AllKeysRead()) << keys;
    return key;
  };
  EXPECT_EQ(run("6-5{Enter}x{Esc}"), 27);
  EXPECT_EQ(PanelLine(0), "Цена не может быть меньше 0");
  EXPECT_FLOAT_EQ(model::TheOutputSettings().PricePerCubicMetre, 0.0f);
  EXPECT_EQ(run("5free{Enter} {Esc}"), 27);
  EXPECT_EQ(directory.Read("free.csv").find("Стоимость"), std::string::npos);
  EXPECT_EQ(run("6250{Enter}5priced{Enter} {Esc}"), 27);
  EXPECT_FLOAT_EQ(model::TheOutputSettings().PricePerCubicMetre, 250.0f);
  const std::string priced = directory.Read("priced.csv");
  EXPECT_NE(priced.find("Стоимость"), std::string::npos);
  // 54 blanks of 600 cm, 14 × 14 cm: 6.350 m³ at 250 a cubic metre.
  EXPECT_NE(priced.find("Заготовки;600,0;54;6,350;4,985;1587,60"), std::string::npos) << priced;
  EXPECT_EQ(directory.Listing(), "free.csv priced.csv");
  EXPECT_EQ(run("5nowhere/list{Enter}x{Esc}"), 27);
  EXPECT_EQ(PanelLine(0), "Файл не записан:");
  EXPECT_EQ(PanelLine(1).substr(0, 17), "nowhere/list.csv:");
  EXPECT_EQ(directory.Listing(), "free.csv priced.csv");
  model::TheOutputSettings() = model::OutputSettings{};
}

// Item 9 of the export menu, then 1, writes the same cut list.
TEST_F(OutputMenus, TheExportMenuWritesTheCutList) {
  model::NewProject(model::TheProject());
  EXPECT_EQ(Export("91list{Enter} {Esc}{Esc}"), 27);
  EXPECT_EQ(directory.Listing(), "list.csv");
  EXPECT_EQ(directory.Read("list.csv"),
            drawings::CutListCsv(model::TheProject(), drawings::ProgramCutListOptions()));
}

}  // namespace
