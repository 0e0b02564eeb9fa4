// The export menu's model items: the name typed gets .glb or .ifc, an
// existing file is replaced only after "Y", a file that cannot be written is
// reported and leaves nothing.
#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "drawings/export_menu.h"
#include "drawings/model3d/model_file.h"
#include "support/temp_directory.h"
#include "tests/drawings/house_fixture.h"
#include "ui/menu_state.h"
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

TEST_F(ModelMenuTest, ItemEightWritesTheGlbOfTheProgramsProject) {
  EXPECT_EQ(Export("8house{Enter} {Esc}"), 27);
  EXPECT_EQ(directory.Listing(), "house.glb");
  EXPECT_TRUE(directory.Read("house.glb") ==
              drawings::ModelFileContent(Project(), drawings::ModelFormat::kGltfBinary));
  // Replaced only after "Y".
  directory.Put("old.glb", "old");
  EXPECT_EQ(Export("8old{Enter}n{Esc}"), 27);
  EXPECT_EQ(directory.Read("old.glb"), "old");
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
