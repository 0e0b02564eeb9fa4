// The wall editor; see wall_editor.h.
#include "model/menus/wall_editor.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/number_format.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/editable_row.h"
#include "model/menus/typed_value.h"
#include "model/project.h"
#include "model/wall_edits.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"
#include "ui/trilingual_text.h"

namespace model {

namespace {

// The wall being edited, its current tier (0 only for a wall without tiers)
// and the number last entered for a tier deletion: set afresh each time the
// editor starts, so not state between commands.
struct Editing {
  // Defaults only. WallEditor overwrites all three fields before the menu runs.
  int wall = 1;
  int tier = 0;
  int deleteEntry = 0;
};

Editing& TheEditing() {
  static Editing editing;
  return editing;
}

// Walls are indexed from 1, which WallEditor checks before setting the wall.
Wall& EditedWall() { return TheProject().walls[TheEditing().wall]; }

// A tier counts as current only within 1..nTiers. Zero, meaning a wall without tiers, and any
// out-of-date number fail.
bool HasCurrentTier() {
  const int t = TheEditing().tier;
  return t >= 1 && t <= EditedWall().nTiers;
}

// The current tier; a wall without tiers shows a blank tier that no edit
// reaches.
Tier& CurrentTier() {
  // Scratch: cleared on every use.
  static Tier none;
  // The blank tier is reset on each call. The rows then show zeros for a wall without tiers, and
  // nothing written into it outlives the next call.
  if (!HasCurrentTier()) {
    none = Tier{};
    return none;
  }
  return EditedWall().tiers[TheEditing().tier];
}

// Message texts, converted to code page 866 once on first use.
struct Texts {
  std::string tooManyTiers = base::ToCp866(
      " Ярусов не может быть больше 32; No more than 32 tiers in a wall;"
      " Nie wi~ecej ni~z 32 stosy w ~scianie");
  std::string noSuchTier = base::ToCp866(" Нет такого яруса; No such tier; Nie ma takiego stosu");
  std::string lastTier = base::ToCp866(
      " Последний ярус стены не удаляется - удалите стену;"
      " The wall's last tier cannot be deleted - delete the wall;"
      " Ostatniego stosu nie mo~zna usun~a~c - usu~n ~scian~e");
  std::string newTier = base::ToCp866(" Новый ярус? (Y/N); New row? (Y/N); Nowy stos? (Y/N)");
  std::string deleteWhich = base::ToCp866(" Удалить ярус; Delete row; Usu~n stos");
  std::string deleteAsk =
      base::ToCp866(" Удалить ярус? (Y/N); Delete row? (Y/N); Usu~n stos? (Y/N)");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

void Refuse(const std::string& message) { ui::ShowMessageAndWait(message); }

// The tier count is formatted three wide and repeated in each of the three ';'-separated language
// parts.
std::string TierPrompt() {
  const std::string count = base::FormatInteger(EditedWall().nTiers, 3);
  return base::ToCp866("Ярусов ") + count + base::ToCp866(" Ярус (0-удалить);Number of rows ") +
         count + base::ToCp866(" Row;Liczba stos~ow ") + count + base::ToCp866(" Stos");
}

// Asks first, and a "no" leaves the current tier as it was. A refused append keeps the tier and
// shows the limit. A successful one makes the new last tier current.
void NewTier() {
  if (!ui::AskYesNo(0, TheTexts().newTier)) return;  // the current tier stays
  if (AppendTier(TheProject(), TheEditing().wall) != Status::Ok) {
    Refuse(TheTexts().tooManyTiers);
    return;
  }
  TheEditing().tier = EditedWall().nTiers;
  RegenerateAndRedraw();
}

// The prompt starts from the number last entered for a deletion. Only a cancel stops here, so an
// empty entry goes on with the number shown.
void DeleteTier() {
  Editing& e = TheEditing();
  int status = 0;
  int k = e.deleteEntry;
  ui::EditValueInt(TheTexts().deleteWhich, k, status);
  if (status == ui::kEntryCancelled) return;
  e.deleteEntry = k;
  if (k < 1 || k > EditedWall().nTiers) {
    Refuse(TheTexts().noSuchTier);
    return;
  }
  // The wall's last tier is refused here, so every wall that had tiers keeps at least one.
  if (IsLastTier(TheProject(), e.wall, k)) {
    Refuse(TheTexts().lastTier);
    return;
  }
  if (!ui::AskYesNo(0, TheTexts().deleteAsk)) return;
  RemoveTier(TheProject(), e.wall, k);
  // The current tier moves to the new last one, since the deleted number may have been the current
  // tier.
  e.tier = EditedWall().nTiers;
  RegenerateAndRedraw();
}

// Dispatches on the typed number. With nTiers 3: 4 or 9 offers a new tier, 0 asks which tier to
// delete, −1 is refused, and 2 selects tier 2. Every outcome shows the menu again.
ui::MenuNext ChooseTier(unsigned char&) {
  Editing& e = TheEditing();
  int status = 0;
  int t = e.tier;
  ui::EditValueInt(TierPrompt(), t, status);
  if (status != ui::kEntryRead) return ui::MenuNext::kShowAgain;
  if (t > EditedWall().nTiers) {
    NewTier();
  } else if (t == 0) {
    DeleteTier();
  } else if (t < 0) {
    Refuse(TheTexts().noSuchTier);
  } else {
    e.tier = t;
  }
  return ui::MenuNext::kShowAgain;
}

// An edited value stored into the current tier, then the house recomputed.
template <int Item>
ui::MenuNext StoreTierValue(unsigned char&) {
  // Without a current tier the typed value is dropped, so the blank tier is never stored into.
  if (!HasCurrentTier()) return ui::MenuNext::kShowAgain;
  Tier& tier = CurrentTier();
  const float value = ui::GetMenuValue(Item);
  // Items 2 and 3 are course numbers, held to kCourseRange and then rounded to integers. Items 4
  // and 5 are lengths.
  if (!AcceptTyped(value, Item <= 3 ? kCourseRange : kLengthRange)) {
    return ui::MenuNext::kShowAgain;
  }
  // Each instantiation compiles exactly one of these stores.
  if constexpr (Item == 2) tier.lowerCourse = ui::RoundToInt(value);
  if constexpr (Item == 3) tier.upperCourse = ui::RoundToInt(value);
  if constexpr (Item == 4) tier.startProjection = value;
  if constexpr (Item == 5) tier.endProjectionAtEnd = value;
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// --- gable submenu ---------------------------------------------------------

template <int Item>
ui::MenuNext StoreGableStep(unsigned char&) {
  // Item 1 sets both gable steps, item 2 only the start and item 3 only the end. Row 1 shows the
  // start step.
  if (!HasCurrentTier()) return ui::MenuNext::kShowAgain;
  Tier& tier = CurrentTier();
  const float value = ui::GetMenuValue(Item);
  if (!AcceptTyped(value, kLengthRange)) return ui::MenuNext::kShowAgain;
  if constexpr (Item != 3) tier.startGableStep = value;
  if constexpr (Item != 2) tier.endGableStep = value;
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext GableMenu(unsigned char& key) {
  static const ui::MenuTitle title{.text = base::ToCp866("Фронтон;Gable;Wyst~ep")};
  static const std::array<ui::MenuRow, 3> rows = {{
      {.key = '1',
       .text = base::ToCp866("Шаг фронтона;Gable step;Wyst~ep"),
       .action = StoreGableStep<1>,
       .number = [] { return CurrentTier().startGableStep; },
       .decimals = 2,
       .editable = true},
      {.key = '2',
       .text = base::ToCp866("Шаг начала фронтона;Gable step at start;Wyst~ep pocz~atku"),
       .action = StoreGableStep<2>,
       .number = [] { return CurrentTier().startGableStep; },
       .decimals = 2,
       .editable = true},
      {.key = '3',
       .text = base::ToCp866("Шаг конца фронтона;Gable step at end;Wyst~ep ko~nca"),
       .action = StoreGableStep<3>,
       .number = [] { return CurrentTier().endGableStep; },
       .decimals = 2,
       .editable = true},
  }};
  key = 0;
  ui::RunMenu(title, rows, key);
  return ui::MenuNext::kShowAgain;
}

// --- log-ends submenu ------------------------------------------------------

template <LogEndSlot Slot>
ui::MenuNext StepLogEnd(unsigned char&) {
  // Each press steps the slot's code to NextLogEndCode's successor, then recomputes the house.
  if (!HasCurrentTier()) return ui::MenuNext::kShowAgain;
  int& code = CurrentTier().logEnds[Slot];
  code = NextLogEndCode(code);
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

template <LogEndSlot Slot>
float LogEndCode() {
  return static_cast<float>(CurrentTier().logEnds[Slot]);
}

ui::MenuNext LogEndsMenu(unsigned char& key) {
  static const ui::MenuTitle title{.text =
                                       base::ToCp866("Законцовки бревен;Ends of logs;Ko~nce bali")};
  // Builds a row that is stepped by its action rather than edited as a value.
  auto row = [](unsigned char digit, const char* text, ui::MenuAction action,
                ui::MenuNumber number) {
    return ui::MenuRow{
        .key = digit, .text = base::ToCp866(text), .action = action, .number = number};
  };
  static const std::array<ui::MenuRow, 6> rows = {{
      row('1', "Верхние начало;Upper beginning;G~orny pocz~atek", StepLogEnd<kTopStart>,
          LogEndCode<kTopStart>),
      row('2', "Средние начало;Middle beginning;~Srodkowy pocz~atek", StepLogEnd<kMiddleStart>,
          LogEndCode<kMiddleStart>),
      row('3', "Нижние начало;Low beginning;Dolny pocz~atek", StepLogEnd<kBottomStart>,
          LogEndCode<kBottomStart>),
      row('4', "Верхние конец;Upper end;G~orny koniec", StepLogEnd<kTopEnd>, LogEndCode<kTopEnd>),
      row('5', "Средние конец;Middle end;~Srodkowy koniec", StepLogEnd<kMiddleEnd>,
          LogEndCode<kMiddleEnd>),
      row('6', "Нижние конец;Low end;Dolny koniec", StepLogEnd<kBottomEnd>, LogEndCode<kBottomEnd>),
  }};
  key = 0;
  ui::RunMenu(title, rows, key);
  return ui::MenuNext::kShowAgain;
}

// --- the editor ------------------------------------------------------------

ui::MenuNext SwitchFamily(unsigned char&) {
  // Toggles family 1↔2 and 3↔4. Any other value stays as it is, yet the house is still recomputed.
  int& family = EditedWall().family;
  if (family == 1 || family == 3) {
    ++family;
  } else if (family == 2 || family == 4) {
    --family;
  }
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

void FillTitle(int) {
  // The wall number is written with no decimals. The title's value is the wall's tier count, four
  // wide with no decimals.
  const std::string index = base::FormatNumber(static_cast<float>(TheEditing().wall), 1, 0);
  ui::SetMenuValueItem(0,
                       base::ToCp866("Стена ") + index +
                           base::ToCp866(". Число ярусов в стене;Number of rows;Liczba stos~ow w "
                                         "~scianie"),
                       static_cast<float>(EditedWall().nTiers), 4, 0);
}

void FillFamily(int index) {
  static const std::string yellow = base::ToCp866("Желтая;Yellow;~Z~o~lta");
  static const std::string blue = base::ToCp866("Голубая;Blue;Niebieska");
  const int family = EditedWall().family;
  // Families 2 and 4 read "Yellow" and every other family "Blue", matching SwitchFamily's pairs.
  ui::SetMenuItem(index, family == 2 || family == 4 ? yellow : blue);
}

const std::array<ui::MenuRow, 8>& EditorRows() {
  // The same builder serves rows 2 to 5, the tier's editable values.
  constexpr auto value = EditableRow<2>;
  static const std::array<ui::MenuRow, 8> rows = {{
      {.key = '1',
       .text = base::ToCp866("Ярус;Row;Stos"),
       .action = ChooseTier,
       .number = [] { return static_cast<float>(TheEditing().tier); }},
      value('2', "Нижний венец;Lower log;Dolny wieniec", StoreTierValue<2>,
            [] { return static_cast<float>(CurrentTier().lowerCourse); }),
      value('3', "Верхний венец;Upper log;G~orny wieniec", StoreTierValue<3>,
            [] { return static_cast<float>(CurrentTier().upperCourse); }),
      value('4', "Выпуск начала бревна;Projection at start;Obci~ecie pocz~atku", StoreTierValue<4>,
            [] { return CurrentTier().startProjection; }),
      value('5', "Выпуск конца бревна;Projection at end;Obci~ecie ko~nca", StoreTierValue<5>,
            [] { return CurrentTier().endProjectionAtEnd; }),
      {.key = '6', .text = base::ToCp866("Фронтон;Gable;Wyst~ep"), .action = GableMenu},
      {.key = '7', .action = SwitchFamily, .fill = FillFamily},
      {.key = '8',
       .text = base::ToCp866("Законцовки бревен;Ends of logs;Ko~nce bali"),
       .action = LogEndsMenu},
  }};
  return rows;
}

}  // namespace

void WallEditor(int wall, unsigned char& key) {
  Project& project = TheProject();
  // A wall number outside 1..nWalls returns before the menu and leaves `key` untouched.
  if (wall < 1 || wall > project.nWalls) return;
  Editing& e = TheEditing();
  // Editing starts on the wall's last tier, and the deletion prompt offers that tier too. A wall
  // without tiers starts at tier 0.
  e = Editing{wall, project.walls[wall].nTiers, project.walls[wall].nTiers};
  static const ui::MenuTitle title{.fill = FillTitle};
  key = 0;
  ui::RunMenu(title, EditorRows(), key);
}

}  // namespace model
