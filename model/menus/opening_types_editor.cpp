// The opening types menu and editor; see opening_types_editor.h.
#include "model/menus/opening_types_editor.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/number_format.h"
#include "graphics/pens.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/edit_scope.h"
#include "model/menus/typed_value.h"
#include "model/opening_edits.h"
#include "model/project.h"
#include "model/table_additions.h"
#include "ui/line_editor.h"
#include "ui/menu_items.h"
#include "ui/menu_state.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// Both menus offer rows for types 1 to 9 only, keyed '1' to '9'; ChoiceRows and TypeRows each
// build one row per number below this count.
constexpr int kOfferedTypes = 9;
// The values written into the menu state's alphabet: EditName turns on the Russian one only while
// a name is typed, then goes back to the Latin one.
constexpr int kLatinAlphabet = 0;
constexpr int kRussianAlphabet = 1;

// Each text holds one variant per language, separated by ";"; TheTexts builds the set once, on
// first use.
struct Texts {
  std::string chooseTitle = base::ToCp866("Проем ;Opening ;Otw~or ");
  std::string noSuchType = base::ToCp866(
      " Нет такого типа проема - задайте его в таблице проемов;"
      " No such opening type - set it up in the opening types;"
      " Nie ma takiego typu otworu - okre~sl go w tablicy otwor~ow");
  std::string tooManyTypes = base::ToCp866(
      " Типов проемов не может быть больше 18; No more than 18 opening types;"
      " Nie wi~ecej ni~z 18 typ~ow otwor~ow");
  std::string editorTitle = base::ToCp866("Типов проемов;Tytes of opening;Typ~ow otwor~ow");
  std::string typeTitle = base::ToCp866("Проем тип;Opening type;Typ otworu");
  std::string width = base::ToCp866("Ширина проема;Opening width;Szeroko~s~c");
  std::string height = base::ToCp866("Высота проема;Opening height;Wysoko~s~c");
  std::string name = base::ToCp866(" Название; Name; Nazwa");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// A type's name as one text for every language: a ";" typed into it would
// otherwise split it into language fields.
std::string NameText(const OpeningType& type) {
  // The name is a character array, so it is read up to its first null character.
  std::string name(type.name.data());
  std::replace(name.begin(), name.end(), ';', ',');
  return name;
}

int RoundedSize(float value) { return ui::RoundToInt(value); }

// --- choosing a type -------------------------------------------------------

// The type shown and the one chosen while the choice runs: set afresh each
// time it starts, so not state between commands.
struct Choice {
  // shown is only the number drawn in the title. chosen stays 0 unless a digit row accepts a type,
  // which is how ChooseOpeningType reports that the user gave up.
  int shown = 0;
  int chosen = 0;
};

Choice& TheChoice() {
  static Choice choice;
  return choice;
}

// One choice row: the name, a blank, then width and height, each rounded by ui::RoundToInt and
// formatted to three places. An empty name gets no blank, so the row starts with the width.
template <int T>
void FillChoice(int index) {
  const OpeningType& type = TheProject().openingTypes[T];
  // A blank between the name and a three-digit width, which would else run
  // into it ("Okno100x100").
  const std::string name = NameText(type);
  ui::SetMenuItem(index, name + (name.empty() ? "" : " ") +
                             base::FormatInteger(RoundedSize(type.width), 3) + "x" +
                             base::FormatInteger(RoundedSize(type.height), 3));
}

// A slot the project does not hold as a type keeps the menu open with kShowAgain. A real type is
// recorded and the menu is left, so ChooseOpeningType can read it from TheChoice.
template <int T>
ui::MenuNext TakeType(unsigned char&) {
  if (!IsOpeningType(TheProject(), T)) {
    ui::ShowMessageAndWait(TheTexts().noSuchType);
    return ui::MenuNext::kShowAgain;
  }
  TheChoice().chosen = T;
  return ui::MenuNext::kLeave;
}

// The pack runs over 0 to 8, and row T takes key '1' + T for type T + 1, because types count from
// 1. For example, T = 0 gives key '1' and type 1, and T = 8 gives key '9' and type 9.
template <int... T>
constexpr std::array<ui::MenuRow, sizeof...(T)> ChoiceRows(std::integer_sequence<int, T...>) {
  return {ui::MenuRow{.key = static_cast<unsigned char>('1' + T),
                      .action = TakeType<T + 1>,
                      .fill = FillChoice<T + 1>}...};
}

// The title number has width 2 and no decimals.
void FillChoiceTitle(int) {
  ui::SetMenuValueItem(0, TheTexts().chooseTitle, static_cast<float>(TheChoice().shown), 2, 0);
}

// --- the types editor ------------------------------------------------------

// The type being edited: set each time one is opened, so not state between
// commands.
struct TypesEditing {
  int type = 1;
};

TypesEditing& TheTypesEditing() {
  static TypesEditing editing;
  return editing;
}

// Looked up again on each call, so every fill and action follows the slot most recently set by
// OpenType.
OpeningType& EditedType() { return TheProject().openingTypes[TheTypesEditing().type]; }

void FillTypeTitle(int) {
  ui::SetMenuValueItem(0, TheTexts().typeTitle, static_cast<float>(TheTypesEditing().type), 4, 0);
}

void FillTypeName(int index) { ui::SetMenuItem(index, NameText(EditedType())); }

// After typing, SetOpeningTypeName stores the text. kShowAgain redraws the row, so the new name
// shows at once.
ui::MenuNext EditName(unsigned char&) {
  int& alphabet = ui::TheMenuState().alphabet;
  alphabet = kRussianAlphabet;
  std::string name(EditedType().name.data());
  ui::EditText(TheTexts().name, name);
  alphabet = kLatinAlphabet;
  SetOpeningTypeName(EditedType(), name);
  return ui::MenuNext::kShowAgain;
}

// Item is the row's index, and GetMenuValue(Item) reads the value typed into that row. A value
// outside kLengthRange leaves the type unchanged. Row 2 sets the width and row 3 the height, and
// each accepted size regenerates and redraws the model.
template <int Item>
ui::MenuNext StoreTypeSize(unsigned char&) {
  const float value = ui::GetMenuValue(Item);
  if (!AcceptTyped(value, kLengthRange)) return ui::MenuNext::kShowAgain;
  if constexpr (Item == 2) EditedType().width = value;
  if constexpr (Item == 3) EditedType().height = value;
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// Runs the type's own sub-menu. The key that leaves it stays local and is dropped, so the types
// list always comes back afterwards.
ui::MenuNext TypeMenu(unsigned char&) {
  static const ui::MenuTitle title{.fill = FillTypeTitle};
  static const std::array<ui::MenuRow, 3> rows = {{
      {.key = '1', .action = EditName, .fill = FillTypeName},
      {.key = '2',
       .text = TheTexts().width,
       .action = StoreTypeSize<2>,
       .number = [] { return EditedType().width; },
       .width = 5,
       .decimals = 1,
       .editable = true},
      {.key = '3',
       .text = TheTexts().height,
       .action = StoreTypeSize<3>,
       .number = [] { return EditedType().height; },
       .width = 5,
       .decimals = 1,
       .editable = true},
  }};
  unsigned char key = 0;
  ui::RunMenu(title, rows, key);
  return ui::MenuNext::kShowAgain;
}

// The slot must be granted by ChooseTypeSlot before any editing. A refusal shows the 18-type limit
// and keeps the list open. The slot is set before TypeMenu runs, so EditedType points at it.
template <int T>
ui::MenuNext OpenType(unsigned char& key) {
  if (ChooseTypeSlot(TheProject(), T) != Status::Ok) {
    ui::ShowMessageAndWait(TheTexts().tooManyTypes);
    return ui::MenuNext::kShowAgain;
  }
  TheTypesEditing().type = T;
  return TypeMenu(key);
}

template <int T>
void FillTypeRow(int index) {
  const OpeningType& type = TheProject().openingTypes[T];
  // Sizes here use four places for the width and two for the height, unlike the three and three in
  // the choice menu.
  ui::SetMenuItem(index, NameText(type) + " " + base::FormatInteger(RoundedSize(type.width), 4) +
                             " x " + base::FormatInteger(RoundedSize(type.height), 2));
}

template <int... T>
constexpr std::array<ui::MenuRow, sizeof...(T)> TypeRows(std::integer_sequence<int, T...>) {
  return {ui::MenuRow{.key = static_cast<unsigned char>('1' + T),
                      .action = OpenType<T + 1>,
                      .fill = FillTypeRow<T + 1>}...};
}

void FillEditorTitle(int) {
  // The title shows the project's current count of types.
  ui::SetMenuValueItem(0, TheTexts().editorTitle, static_cast<float>(TheProject().nOpeningTypes), 4,
                       0);
}

}  // namespace

void ChooseOpeningType(int& type) {
  graphics::TheDrawingSettings().fillMode = 0;
  static const ui::MenuTitle title{.fill = FillChoiceTitle};
  // The rows are built once, on the first call.
  static const auto rows = ChoiceRows(std::make_integer_sequence<int, kOfferedTypes>{});
  // Reset on every call, so a type chosen in an earlier run is never returned again.
  TheChoice() = Choice{.shown = type, .chosen = 0};
  unsigned char key = 0;
  ui::RunMenu(title, rows, key);
  type = TheChoice().chosen;
}

void OpeningTypesEditor(unsigned char& key) {
  // The edit scope is held for the whole run of the editor.
  const EditScope editing;
  static const ui::MenuTitle title{.fill = FillEditorTitle};
  static const auto rows = TypeRows(std::make_integer_sequence<int, kOfferedTypes>{});
  // Cleared before the menu runs. On return, it holds the key that ended the menu.
  key = 0;
  ui::RunMenu(title, rows, key);
}

}  // namespace model
