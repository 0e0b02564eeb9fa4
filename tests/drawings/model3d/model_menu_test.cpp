// The export menu's model items: the name typed gets .glb or .ifc, an
// existing file is replaced only after "Y", a file that cannot be written is
// reported and leaves nothing.
#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/export_menu.h"
#include "drawings/model3d/model_file.h"
#include "drawings/model3d/model_viewer.h"
#include "support/temp_directory.h"
#include "tests/drawings/house_fixture.h"
#include "ui/manual.h"
#include "ui/menu_state.h"
#include "ui/platform/headless_backend.h"
#include "ui/trilingual_text.h"

namespace {

using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::TempDirectory;

class ModelMenuTest : public kelmira::test_support::HouseScreen {
 protected:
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

  TempDirectory directory;
};

// After the .glb the question whether to show it: "n" leaves it.
TEST_F(ModelMenuTest, ItemEightWritesTheGlbOfTheProgramsProject) {
  EXPECT_EQ(Export("8house{Enter}n{Esc}"), 27);
  EXPECT_EQ(platform::TheHeadlessState().openedDocument, "");
  EXPECT_EQ(directory.Listing(), "house.glb");
  EXPECT_TRUE(directory.Read("house.glb") ==
              drawings::ModelFileContent(Project(), drawings::ModelFormat::kGltfBinary));
  // Replaced only after "Y".
  directory.Put("old.glb", "old");
  EXPECT_EQ(Export("8old{Enter}n{Esc}"), 27);
  EXPECT_EQ(directory.Read("old.glb"), "old");
}

// "Y" opens the viewer page beside the program on the file's URL; without
// the page the failure is reported.
TEST_F(ModelMenuTest, YesShowsTheModelInTheViewerPage) {
  const TempDirectory program;
  ui::TheManualSettings().programDirectory = program.path() + "/";
  base::Language() = 1;
  EXPECT_EQ(Export("8my house{Enter}Yx{Esc}"), 27);
  EXPECT_EQ(platform::TheHeadlessState().openedDocument, "");
  EXPECT_EQ(PanelLine(0), "The viewer page was not opened:");

  program.MakeDirectory("viewer");
  program.Put("viewer/index.html", "<!DOCTYPE html>");
  EXPECT_EQ(Export("8my house{Enter}YY{Esc}"), 27);
  EXPECT_EQ(
      platform::TheHeadlessState().openedDocument,
      drawings::ViewerAddress(program.Path("viewer/index.html"), directory.Path("my house.glb")));
  ui::TheManualSettings().programDirectory.clear();
}

TEST(ModelViewerAddress, PercentEncodesThePageAndTheModel) {
  EXPECT_EQ(drawings::ViewerAddress("/opt/k/viewer/index.html", "/home/a b/дом#1.glb"),
            "file:///opt/k/viewer/index.html?model=file%3A%2F%2F%2Fhome%2Fa%2520b%2F"
            "%25D0%25B4%25D0%25BE%25D0%25BC%25231.glb");
}

TEST_F(ModelMenuTest, ItemNineWritesTheIfcOfTheProgramsProject) {
  EXPECT_EQ(Export("9house{Enter} {Esc}"), 27);
  EXPECT_EQ(directory.Listing(), "house.ifc");
  EXPECT_TRUE(directory.Read("house.ifc") ==
              drawings::ModelFileContent(Project(), drawings::ModelFormat::kIfc));
}

TEST_F(ModelMenuTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  EXPECT_EQ(Export("8nowhere/house{Enter}x{Esc}"), 27);
  EXPECT_EQ(PanelLine(1).substr(0, 18), "nowhere/house.glb:");
  EXPECT_EQ(directory.Listing(), "");
}

}  // namespace
