// The dowel editor; see dowel_editor.h.
#include "model/menus/dowel_editor.h"

#include <array>
#include <cmath>
#include <string>

#include "base/code_pages.h"
#include "model/dowel_edits.h"
#include "model/menus/design_warnings.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/edit_scope.h"
#include "model/menus/pick_object.h"
#include "model/menus/typed_value.h"
#include "model/project.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// The dowel the editor shows; the wall and dowel items change it. Set afresh
// each time the editor starts, so not state between commands.
DowelRef& Edited() {
  // Static so that the menu rows' functions, which take no arguments, reach the dowel.
  // ChooseDowelWall and ChooseDowelIndex update it in place.
  static DowelRef dowel;
  return dowel;
}

// Resolved through the project on every call, so it follows Edited() after the wall or dowel
// number changes.
Dowel& EditedDowel() { return TheProject().walls[Edited().wall].dowels[Edited().index]; }

struct Texts {
  std::string noSuchWall = base::ToCp866(" Нет такой стены; No such wall; Nie ma takiej ~sciany");
  std::string noDowels = base::ToCp866(
      " В этой стене нет нагелей; This wall has no dowels; W tej ~scianie nie ma tybli");
  std::string noSuchDowel =
      base::ToCp866(" Нет такого нагеля; No such dowel; Nie ma takiego tybla");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// A refused number leaves the editor on its dowel and says why.
void Tell(DowelChoice choice) {
  if (choice == DowelChoice::kNoSuchWall) ui::ShowMessageAndWait(TheTexts().noSuchWall);
  if (choice == DowelChoice::kWallWithoutDowels) ui::ShowMessageAndWait(TheTexts().noDowels);
  if (choice == DowelChoice::kNoSuchDowel) ui::ShowMessageAndWait(TheTexts().noSuchDowel);
}

// The typed wall number is read from menu item 1. ChooseDowelWall either moves Edited() or reports
// why it did not. The redraw happens in both cases.
ui::MenuNext ChooseWall(unsigned char&) {
  Tell(ChooseDowelWall(TheProject(), ui::GetMenuValueInt(1), Edited()));
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// The same for the dowel number, read from item 2.
ui::MenuNext ChooseDowel(unsigned char&) {
  Tell(ChooseDowelIndex(TheProject(), ui::GetMenuValueInt(2), Edited()));
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// Item must be the position of the row that uses this action, so that the typed value is read back
// from that row, for example row 3 with &Dowel::offset. A value AcceptTyped refuses leaves the
// dowel untouched.
template <float Dowel::*Field, int Item>
ui::MenuNext StoreValue(unsigned char&) {
  const float value = ui::GetMenuValue(Item);
  if (!AcceptTyped(value, kLengthRange)) return ui::MenuNext::kShowAgain;
  EditedDowel().*Field = value;
  RegenerateAndRedraw();
  // The warnings come after the redraw, so the new dowel shows behind them. The value is stored
  // whether or not there are warnings.
  ShowDesignWarnings(DowelWarningLines(Edited().wall, Edited().index));
  return ui::MenuNext::kShowAgain;
}

template <float Dowel::*Field>
float Value() {
  return EditedDowel().*Field;
}

// The rows are a function-local static, built on the first call. Their lambdas capture nothing and
// read Edited() each time they are drawn.
const std::array<ui::MenuRow, 6>& Rows() {
  auto value = [](unsigned char digit, const char* text, ui::MenuAction action,
                  ui::MenuNumber number, int decimals) {
    return ui::MenuRow{.key = digit,
                       .text = base::ToCp866(text),
                       .action = action,
                       .number = number,
                       .decimals = decimals,
                       .editable = true};
  };
  // Row 6 has no action and is not editable. It shows |top − bottom| with 1 decimal, so a bottom
  // of 1.2 and a top of 0.4 give 0.8.
  static const std::array<ui::MenuRow, 6> rows = {{
      value(
          '1', "Стена;Wall;~Sciana", ChooseWall, [] { return static_cast<float>(Edited().wall); },
          0),
      value(
          '2', "Нагель;Dowel;Tybel", ChooseDowel, [] { return static_cast<float>(Edited().index); },
          0),
      value('3', "Смещение вдоль;Length displacement;Przesuni~ecie do do~lu",
            StoreValue<&Dowel::offset, 3>, Value<&Dowel::offset>, 2),
      value('4', "Высота начала;Height 1;Wysoko~s~c 1", StoreValue<&Dowel::bottomHeight, 4>,
            Value<&Dowel::bottomHeight>, 2),
      value('5', "Высота конца;Height 2;Wysoko~s~c 2", StoreValue<&Dowel::topHeight, 5>,
            Value<&Dowel::topHeight>, 2),
      {.key = '6',
       .text = base::ToCp866("Длина;Length;D~lugo~s~c"),
       .number = [] { return std::fabs(EditedDowel().topHeight - EditedDowel().bottomHeight); },
       .decimals = 1},
  }};
  return rows;
}

}  // namespace

void DowelEditor(int number, unsigned char& key) {
  const EditScope editing;
  // Numbers below 1 are rejected before they are split into wall and index.
  if (number < 1) return;
  const WallMember member = WallMemberOfNumber(number);
  const DowelRef dowel{member.wall, member.index};
  // IsDowel checks both the wall and the index before the editor is opened, so a wrong number
  // returns with `key` untouched.
  if (!IsDowel(TheProject(), dowel)) return;
  // Set only after validation, because every row function indexes the project through it.
  Edited() = dowel;
  // The title number is the shown wall's dowel count. It is read through Edited(), so it follows a
  // change of wall.
  static const ui::MenuTitle title{
      .text = base::ToCp866("Нагель;Dowels;Tybel"),
      .number = [] { return static_cast<float>(TheProject().walls[Edited().wall].nDowels); },
      .width = 6};
  key = 0;
  ui::RunMenu(title, Rows(), key);
}

}  // namespace model
