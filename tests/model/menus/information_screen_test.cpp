// The description screen: placement of the text block, the paragraph gaps,
// the page fitting above the panel, the wait for a key and the redraw when it
// is called from the information menu.
#include "model/menus/information_screen.h"

#include <gtest/gtest.h>

#include "model/menus/menu_fixture.h"
#include "ui/menu_state.h"
#include "ui/program_description.h"

namespace {

using kelmira::test_support::MenuTest;

TEST(InformationLayout, BlockLeftEdgeFromTheScreenWidth) {
  const struct {
    int width;
    int left;
  } cases[] = {
      {1280, 165},                      // (1280 − 950) / 2
      {1024, 101}, {630, 2}, {626, 0},  // 1 is less than 2
      {400, 0},                         // a block wider than the screen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(model::ComputeInformationLayout(c.width, 600).left, c.left) << c.width;
  }
}

TEST(InformationLayout, ParagraphsStartFivePixelsLowerAndThePageFitsAboveThePanel) {
  EXPECT_EQ(model::InformationParagraphCount(), 8);
  EXPECT_EQ(model::InformationLineCount(), 20);
  for (const int height : {120, 424, 688, 1000}) {
    SCOPED_TRACE(height);
    const model::InformationLayout layout = model::ComputeInformationLayout(1280, height);
    // Paragraph 2 ("Программа позволяет …") has two lines; paragraph 3 follows.
    EXPECT_EQ(model::InformationBaseline(layout, 2, 1) - model::InformationBaseline(layout, 2, 0),
              layout.pitch);
    EXPECT_EQ(model::InformationBaseline(layout, 3, 0) - model::InformationBaseline(layout, 2, 1),
              layout.pitch + 5);
    EXPECT_LE(layout.charHeight, layout.pitch);
    if (height >= 424) {
      EXPECT_LT(model::InformationBaseline(layout, 7, 1), height);
    }
  }
}

using InformationScreenTest = MenuTest;

TEST_F(InformationScreenTest, WaitsForOneKeyAndRedrawsWhenCalledFromTheMenu) {
  Keys("ab");
  model::ShowStartupInformation();
  EXPECT_EQ(PanelLine(0), " Naci~snij dowolny klawisz");
  EXPECT_EQ(pictures, 0);
  // Text in the block, nothing left of it on a wide screen.
  const model::InformationLayout layout =
      model::ComputeInformationLayout(1024, ui::TheMenuState().layout.panelTop - 2);
  EXPECT_GT(InkIn(layout.left, 0, 1024, 200), 0);
  EXPECT_EQ(InkIn(0, 0, layout.left, 200), 0);

  ui::ProgramDescription() = model::ShowInformation;
  ui::ShowProgramDescription();
  EXPECT_EQ(pictures, 1);
  EXPECT_TRUE(AllKeysRead());
  ui::ProgramDescription() = nullptr;
}

}  // namespace
