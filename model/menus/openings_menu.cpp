// The openings menu; see openings_menu.h.
#include "model/menus/openings_menu.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "graphics/pens.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/edit_scope.h"
#include "model/menus/opening_editor.h"
#include "model/menus/opening_placing.h"
#include "model/menus/opening_types_editor.h"
#include "model/menus/pick_object.h"
#include "model/opening_edits.h"
#include "model/project.h"
#include "ui/key_codes.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

struct Texts {
  std::string change =
      base::ToCp866(" Изменить положение проема; Change an opening; Zmie~n po~lo~zenie otworu");
  std::string remove = base::ToCp866(" Удалить проем; Delete an opening; Usu~n otwo~or");
  std::string removeAsk =
      base::ToCp866(" Удалить проем? (Y/N); Delete the opening? (Y/N); Usu~n otwo~or? (Y/N)");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// Enter, Escape, '[' and ']' bring the openings menu back. Any other key that ends a sub-editor
// also closes this menu, and that key is passed on to the caller through the in/out key.
bool IsReturnKey(unsigned char key) {
  return key == ui::kEnter || key == ui::kEscape || key == '[' || key == ']';
}

// Each action holds an EditScope only for the length of its command. The placing commands always
// come back to this menu.
ui::MenuNext Typed(unsigned char&) {
  const EditScope editing;
  PlaceTypedOpenings();
  return ui::MenuNext::kShowAgain;
}

// One instantiation per row: kFreeOpening for key '5' and kFiguredOpening for key '6'.
template <int Kind>
ui::MenuNext ByCorners(unsigned char&) {
  const EditScope editing;
  PlaceCornerOpenings(Kind);
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext LogSplits(unsigned char&) {
  const EditScope editing;
  PlaceLogSplits();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext Change(unsigned char& key) {
  const EditScope editing;
  ui::ShowStatusLine(0, TheTexts().change);
  // A number of 0 or less covers a given-up pick, a plain point and any other key, and all of
  // these simply show the menu again.
  const int number = PickOf(kPickOpening, key);
  if (number <= 0) return ui::MenuNext::kShowAgain;
  OpeningEditor(number, key);
  // Run after the editor returns, so the drawing is regenerated and fitted whichever key ended the
  // editor.
  RegenerateAndFit();
  return IsReturnKey(key) ? ui::MenuNext::kShowAgain : ui::MenuNext::kLeave;
}

ui::MenuNext Delete(unsigned char& key) {
  const EditScope editing;
  ui::ShowStatusLine(0, TheTexts().remove);
  const int number = PickOf(kPickOpening, key);
  if (number <= 0) return ui::MenuNext::kShowAgain;
  // Nothing is removed unless the user answers yes.
  if (!ui::AskYesNo(0, TheTexts().removeAsk)) return ui::MenuNext::kShowAgain;
  // The pick number is decoded into its wall and the opening's index within that wall.
  const WallMember m = WallMemberOfNumber(number);
  RemoveOpening(TheProject(), m.wall, m.index);
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext Types(unsigned char& key) {
  const EditScope editing;
  // The types editor writes its leaving key into key, and IsReturnKey then decides whether this
  // menu stays open.
  OpeningTypesEditor(key);
  RegenerateAndRedraw();
  return IsReturnKey(key) ? ui::MenuNext::kShowAgain : ui::MenuNext::kLeave;
}

const std::array<ui::MenuRow, 7>& Rows() {
  // Built once, on first use. The keys '1' to '7' follow the order of the rows.
  static const std::array<ui::MenuRow, 7> rows = {{
      {.key = '1', .text = base::ToCp866("Создать;Create;Wykonaj"), .action = Typed},
      {.key = '2', .text = base::ToCp866("Изменить;Change;Zmie~n"), .action = Change},
      {.key = '3', .text = base::ToCp866("Удалить;Delete;Usu~n"), .action = Delete},
      {.key = '4',
       .text = base::ToCp866("Таблица проемов;Opening types;Tablica otwor~ow"),
       .action = Types},
      {.key = '5',
       .text = base::ToCp866("Свободный проем;Free opening;Dowolny otw~or"),
       .action = ByCorners<kFreeOpening>},
      {.key = '6',
       .text = base::ToCp866("Фигурный проем;Figured opening;Otw~or kszta~ltowy"),
       .action = ByCorners<kFiguredOpening>},
      {.key = '7',
       .text = base::ToCp866("Разрез бревна;Log split;Dzielenie d~lugich bali"),
       .action = LogSplits},
  }};
  return rows;
}

}  // namespace

void OpeningsMenu(unsigned char& key) {
  graphics::TheDrawingSettings().fillMode = 0;
  static const ui::MenuTitle title{.text = base::ToCp866("Проемы;Openings;Otw~or")};
  // Cleared before the menu runs. On return, it holds the key that left the menu.
  key = 0;
  ui::RunMenu(title, Rows(), key);
}

}  // namespace model
