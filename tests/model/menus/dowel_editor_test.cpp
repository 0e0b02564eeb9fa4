// The dowel editor driven by keys: typed offset and heights, the length item
// whatever the order of the heights, a dowel number above the wall's count
// clamped, a wall number above the count clamped with the dowel held to the
// new wall's, and numbers below 1 and walls without dowels refused.
#include "model/menus/dowel_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "base/language.h"
#include "model/menus/house_plan_fixture.h"
#include "model/menus/pick_object.h"
#include "ui/menu_state.h"

namespace {

using kelmira::test_support::HousePlanTest;

// Wall 1 with three dowels, wall 2 without, wall 3 with one.
class DowelEditorTest : public HousePlanTest {
 protected:
  void SetUp() override {
    HousePlanTest::SetUp();
    model::Project& p = Grid({0.0f, 300.0f, 600.0f}, {0.0f, 600.0f});
    for (int x = 1; x <= 3; ++x) model::AddAxisWall(p, 1, x, 1, 2);
    for (float o : {100.0f, 200.0f, 300.0f}) model::AddDowel(p, 1, {o, 14.0f, 70.0f});
    model::AddDowel(p, 3, {50.0f, 0.0f, 28.0f});
    model::GenerateLogs(p);
  }

  unsigned char Edit(int wall, int index, const std::string& keys) {
    return Run(
        [=](unsigned char& k) { model::DowelEditor(model::WallMemberNumber(wall, index), k); },
        keys);
  }

  static float Shown(int item) {
    return std::stof(ui::TheMenuState().items[static_cast<std::size_t>(item)].valueText);
  }
  static model::Dowel& DowelOf(int w, int k) { return model::TheProject().walls[w].dowels[k]; }
};

TEST_F(DowelEditorTest, TypedValuesGoIntoTheShownDowel) {
  // Dowel 50 of three is dowel 3; its offset and heights are typed over.
  EXPECT_EQ(Edit(1, 1, "250{Enter}3123.5{Enter}4100{Enter}520{Enter}x"), 'x');
  EXPECT_EQ(Shown(2), 3.0f);
  EXPECT_EQ(Shown(0), 3.0f);
  EXPECT_EQ(DowelOf(1, 3).offset, 123.5f);
  EXPECT_EQ(DowelOf(1, 3).bottomHeight, 100.0f);
  EXPECT_EQ(DowelOf(1, 3).topHeight, 20.0f);
  EXPECT_EQ(DowelOf(1, 1).offset, 100.0f);
  // The length item, one decimal, whatever the order of the heights.
  EXPECT_EQ(ui::TheMenuState().items[6].valueText.substr(
                ui::TheMenuState().items[6].valueText.size() - 4),
            "80.0");
  EXPECT_TRUE(LogsAreCurrent());
}

TEST_F(DowelEditorTest, WallNumbersAreClampedOrRefused) {
  // Wall 99 is wall 3, whose one dowel is shown; its offset is then typed.
  Edit(1, 2, "199{Enter}377{Enter}{Esc}");
  EXPECT_EQ(Shown(1), 3.0f);
  EXPECT_EQ(Shown(2), 1.0f);
  EXPECT_EQ(DowelOf(3, 1).offset, 77.0f);
  EXPECT_EQ(DowelOf(1, 2).offset, 200.0f);
  // Refused, each with a message that takes a key: wall 0, a wall without
  // dowels, dowel 0. The editor stays on wall 1, dowel 2.
  base::Language() = base::kEnglish;
  Edit(1, 2, "10{Enter} 12{Enter} 20{Enter} 3250{Enter}{Esc}");
  EXPECT_EQ(Shown(1), 1.0f);
  EXPECT_EQ(Shown(2), 2.0f);
  EXPECT_EQ(DowelOf(1, 2).offset, 250.0f);
  EXPECT_EQ(model::TheProject().walls[2].nDowels, 0);
}

TEST_F(DowelEditorTest, NumbersThatNameNoDowelDoNotOpenIt) {
  unsigned char key = 'N';
  model::DowelEditor(model::WallMemberNumber(2, 1), key);
  model::DowelEditor(model::WallMemberNumber(1, 4), key);
  model::DowelEditor(0, key);
  model::DowelEditor(-5, key);
  EXPECT_EQ(key, 'N');
  EXPECT_TRUE(shownMenus.empty());
}

}  // namespace
