// The drawn menu panel compared with reviewed reference images, at two screen
// widths and in the three languages.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/code_pages.h"
#include "headless_panel.h"
#include "support/reference_image.h"
#include "ui/button_panel.h"
#include "ui/menu_drawing.h"
#include "ui/menu_items.h"

namespace {

using kelmira::test_support::HeadlessPanel;

// One reference shot: screen size, language, and a name used both for the image file and for the
// test name.
struct Shot {
  int width, height, language;
  const char* name;
};

// gtest's printing hook for Shot, found by argument lookup, so failure messages show the shot's
// name instead of its raw bytes.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

// Each parameter gets the fresh headless screen and reset state that HeadlessPanel's StartScreen
// and TearDown give.
class MenuImage : public HeadlessPanel, public testing::WithParamInterface<Shot> {};

// A walls menu: Cyrillic, Polish letters, an empty English field, values in
// the title and in items, a long item squeezed into its box.
void FillWallsMenu() {
  // Each text holds the Russian, English and Polish fields separated by semicolons, with "~"
  // marking a Polish letter; slot 0 is the title and carries a value.
  ui::SetMenuValueItem(0, base::ToCp866("Стены;Walls;~Sciany"), 12.0f, 3, 0);
  ui::SetMenuItem(1, base::ToCp866("Новая стена;New wall;Nowa ~sciana"));
  ui::SetMenuEditItem(2, base::ToCp866("Длина;Length;D~lugo~s~c"), 534.5f, 7, 1);
  ui::SetMenuItem(3, base::ToCp866("Удалить стену;Delete wall;Usu~n ~scian~e"));
  ui::SetMenuEditItem(4, base::ToCp866("Угол;Angle;K~at"), 2.5f, 4, 0);
  // The English field is empty, so the English shots show how an empty field is drawn.
  ui::SetMenuItem(5, base::ToCp866("Нагель;;Tubel"));
  ui::SetMenuItem(6, base::ToCp866("Ярусы стены и их выступы;Wall tiers and their projections;"
                                   "Kondygnacje ~sciany i ich wyst~epy"));
  ui::SetMenuItem(7, base::ToCp866("Проёмы;Openings;Otwory"));
  ui::SetMenuItem(8, base::ToCp866("Выход;Exit;Wyj~scie"));
}

TEST_P(MenuImage, MatchesReference) {
  const Shot shot = GetParam();
  StartScreen(shot.width, shot.height, shot.language);
  FillWallsMenu();
  // Slots 1 to 8 hold items after title slot 0; the count is set directly, before the buttons are
  // built and the menu drawn.
  ui::TheMenuState().itemCount = 8;
  ui::BuildMenuButtons();
  ui::DrawMenu();
  // The compared area runs from two rows above panelTop to the bottom of the screen, so nothing
  // drawn above the panel is part of the image.
  const int top = ui::TheMenuState().layout.panelTop - 2;
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      kelmira::test_support::ScreenRows(top, shot.height),
      std::string(KELMIRA_TEST_DATA) + "/ui/menu_images/" + shot.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Panels, MenuImage,
                         testing::Values(Shot{1024, 768, base::kRussian, "menu_1024_ru"},
                                         Shot{1024, 768, base::kEnglish, "menu_1024_en"},
                                         Shot{1024, 768, base::kPolish, "menu_1024_pl"},
                                         Shot{1600, 900, base::kRussian, "menu_1600_ru"},
                                         Shot{1600, 900, base::kEnglish, "menu_1600_en"},
                                         Shot{1600, 900, base::kPolish, "menu_1600_pl"}),
                         [](const testing::TestParamInfo<Shot>& info) {
                           // Each shot's name becomes the test name, which gtest accepts only with
                           // letters, digits and underscores, as these names have.
                           return std::string(info.param.name);
                         });

}  // namespace
