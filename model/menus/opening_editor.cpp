// The opening editor; see opening_editor.h.
#include "model/menus/opening_editor.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/code_pages.h"
#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/menus/design_warnings.h"
#include "model/menus/edit_scope.h"
#include "model/menus/opening_types_editor.h"
#include "model/menus/pick_object.h"
#include "model/menus/placement_marker.h"
#include "model/menus/typed_value.h"
#include "model/menus/wall_plane.h"
#include "model/opening_edits.h"
#include "model/project.h"
#include "model/project_history.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// Built once through TheTexts. The menu title and the opening-number row share the same wording.
struct Texts {
  std::string title = base::ToCp866("Проем;Opening;Otw~or");
  std::string wall = base::ToCp866("Стена;Wall;~Sciana");
  std::string index = base::ToCp866("Проем;Opening;Otw~or");
  std::string kind = base::ToCp866("Тип проема;Opening type;Typ otworu");
  std::string logSplit = base::ToCp866("Разрез бревна;Log section;Dzielenie bala");
  std::string free = base::ToCp866("Свободный;Free;Swobodny");
  std::string figured = base::ToCp866("Фигурный;Figure;Kszta~ltowy");
  std::string width = base::ToCp866("Ширина;Width;Szeroko~s~c");
  std::string height = base::ToCp866("Высота;Height;Wysoko~s~c");
  std::string changePosition =
      base::ToCp866("Изменить положение;Change position;Zmie~n przesuni~ecie");
  std::string along = base::ToCp866("Смещение вдоль;Length displacement;Przesuni~ecie do do~lu");
  std::string up = base::ToCp866("Смещение вверх;Height displacement;Przesuni~ecie do g~ory");
  std::string step = base::ToCp866("Ступенька в углах;Corner step;Stopie~n w rogach");
  std::string widthEntry = base::ToCp866("Ширина проема ;Opening width ;Szeroko~s~c ");
  std::string heightEntry = base::ToCp866("Высота проема ;Opening height ;Wysoko~s~c ");
  std::string position = base::ToCp866("Положение проема;Opening position;Przesuni~ecie otworu");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// The opening being edited, by wall and index: set afresh each time the
// editor starts, so not state between commands.
struct Editing {
  int wall = 1;
  int index = 1;
};

Editing& TheEditing() {
  static Editing editing;
  return editing;
}

// Checked against the current project on every use, since an undo, a load or a regeneration can
// take the opening away or move it.
bool EditingValid() {
  const Editing& e = TheEditing();
  return IsOpening(TheProject(), e.wall, e.index);
}

// Writes go straight into the project's opening. When the pair is not valid, a blank scratch
// opening is returned and cleared on every call, so anything written to it is lost; that is why
// each action checks EditingValid before writing.
Opening& Edited() {
  // Scratch: the blank opening shown when none is valid, cleared on every use.
  static Opening none;
  if (!EditingValid()) {
    none = Opening{};
    return none;
  }
  const Editing& e = TheEditing();
  return TheProject().walls[e.wall].openings[e.index];
}

// A kind of 0 or less is not taken from the opening types table; KindText reads a positive kind as
// an index into project.openingTypes.
bool IsShaped() { return Edited().openingKind <= 0; }

// The logs computed anew with the editor following its opening through the
// generator's sorting.
void Regenerate() {
  Editing& e = TheEditing();
  Project& project = TheProject();
  if (EditingValid()) e.index = IndexAfterSort(project.walls[e.wall], e.index);
  GenerateLogs(project);
  RecordProjectChange();
}

// The same, the picture drawn again, and the design checks of the changed
// opening shown.
void Refresh() {
  Regenerate();
  graphics::Redraw();
  if (EditingValid())
    ShowDesignWarnings(OpeningWarningLines(TheEditing().wall, TheEditing().index));
}

// A kind outside the types table, and not one of the three shaped kinds, gives an empty text.
std::string KindText() {
  const Opening& o = Edited();
  switch (o.openingKind) {
    case kLogSplit:
      return TheTexts().logSplit;
    case kFreeOpening:
      return TheTexts().free;
    case kFiguredOpening:
      return TheTexts().figured;
    default:
      break;
  }
  std::string name;
  if (o.openingKind > 0 && o.openingKind <= kMaxOpeningTypes) {
    name = TheProject().openingTypes[o.openingKind].name.data();
    // A ";" in a type name would be read by the panel as a language separator, so it is shown as
    // ",".
    std::replace(name.begin(), name.end(), ';', ',');
  }
  return name;
}

float PickNumber() {
  const Editing& e = TheEditing();
  return static_cast<float>(WallMemberNumber(e.wall, e.index));
}

void FillTitle(int) { ui::SetMenuValueItem(0, TheTexts().title, PickNumber(), 6, 0); }
void FillKindText(int index) { ui::SetMenuItem(index, KindText()); }

ui::MenuNext ShowAgain(unsigned char&) { return ui::MenuNext::kShowAgain; }

void SwapKind() {
  int& kind = Edited().openingKind;
  kind = SwappedKind(kind);
}

// A shaped kind only switches through SwappedKind. A typed kind opens the types chooser; a choice
// of 0 or less keeps the kind and skips the regeneration. So a typed opening never becomes a
// shaped one here.
ui::MenuNext ChangeKind(unsigned char&) {
  if (!EditingValid()) return ui::MenuNext::kShowAgain;
  if (IsShaped()) {
    SwapKind();
  } else {
    int type = Edited().openingKind;
    ChooseOpeningType(type);
    if (type <= 0) return ui::MenuNext::kShowAgain;
    Edited().openingKind = type;
  }
  Refresh();
  return ui::MenuNext::kShowAgain;
}

// --- the shape submenu of free and figured openings and log splits --------

ui::MenuNext SwapKindInSubmenu(unsigned char&) {
  if (!EditingValid() || !IsShaped()) return ui::MenuNext::kShowAgain;
  SwapKind();
  Refresh();
  return ui::MenuNext::kShowAgain;
}

// Item is the row's digit, and GetMenuValue(Item) reads the number just edited in that row. A
// value refused by AcceptTyped leaves the opening, the logs and the undo history as they were.
template <int Item>
ui::MenuNext StoreShapeValue(unsigned char&) {
  if (!EditingValid() || !IsShaped()) return ui::MenuNext::kShowAgain;
  Opening& o = Edited();
  const float value = ui::GetMenuValue(Item);
  if (!AcceptTyped(value, kLengthRange)) return ui::MenuNext::kShowAgain;
  if constexpr (Item == 2) o.offset = value;
  if constexpr (Item == 3) o.sillHeight = value;
  if constexpr (Item == 4) o.width = value;
  if constexpr (Item == 5) o.height = value;
  if constexpr (Item == 6) o.step = value;
  Refresh();
  return ui::MenuNext::kShowAgain;
}

// The same row as EditableRow<2>, but it takes text that is already converted.
ui::MenuRow ShapeValue(unsigned char digit, const std::string& text, ui::MenuAction action,
                       ui::MenuNumber number) {
  return ui::MenuRow{.key = digit,
                     .text = text,
                     .action = action,
                     .number = number,
                     .decimals = 2,
                     .editable = true};
}

// The rows are built once, but their lambdas read Edited() on each drawing, so they always show
// the opening now being edited. The submenu runs with its own key, so the key that leaves it only
// returns to the editor.
ui::MenuNext ShapeMenu(unsigned char&) {
  if (!EditingValid() || !IsShaped()) return ui::MenuNext::kShowAgain;
  static const ui::MenuTitle title{.fill = [](int) { ui::SetMenuItem(0, KindText()); }};
  static const std::array<ui::MenuRow, 6> rows = {{
      {.key = '1',
       .text = TheTexts().kind,
       .action = SwapKindInSubmenu,
       .number = [] { return static_cast<float>(Edited().openingKind); }},
      ShapeValue('2', TheTexts().along, StoreShapeValue<2>, [] { return Edited().offset; }),
      ShapeValue('3', TheTexts().up, StoreShapeValue<3>, [] { return Edited().sillHeight; }),
      ShapeValue('4', TheTexts().width, StoreShapeValue<4>, [] { return Edited().width; }),
      ShapeValue('5', TheTexts().height, StoreShapeValue<5>, [] { return Edited().height; }),
      ShapeValue('6', TheTexts().step, StoreShapeValue<6>, [] { return Edited().step; }),
  }};
  unsigned char key = 0;
  ui::RunMenu(title, rows, key);
  return ui::MenuNext::kShowAgain;
}

// A typed opening takes its size from its type (rows 5 and 6 show ExtentOf), so for it this action
// does nothing. The entry writes through a reference into the project, and only a read entry
// regenerates.
template <bool Width>
ui::MenuNext EditSize(unsigned char&) {
  if (!EditingValid() || !IsShaped()) return ui::MenuNext::kShowAgain;
  float& value = Width ? Edited().width : Edited().height;
  int status = ui::kEntryEmpty;
  EditProjectValue(Width ? TheTexts().widthEntry : TheTexts().heightEntry, value, kLengthRange,
                   status);
  if (status == ui::kEntryRead) Refresh();
  return ui::MenuNext::kShowAgain;
}

// --- re-placing -------------------------------------------------------------

ui::MenuNext Replace(unsigned char&) {
  if (!EditingValid()) return ui::MenuNext::kShowAgain;
  // A copy of the pair, because Regenerate below can change the editor's index.
  const Editing e = TheEditing();
  if (!EnterWallPlane(e.wall)) return ui::MenuNext::kShowAgain;
  const WallPlaneFrame frame = CurrentWallPlane();
  Opening& o = Edited();
  const OpeningExtent extent = ExtentOf(TheProject(), o);
  // The cursor and its grid start at the opening's start on its sill.
  const graphics::Point3 at{frame.ox + o.offset * frame.dirX, frame.oy + o.offset * frame.dirY,
                            o.sillHeight};
  // The cursor starts at offset metres along the wall from the plane's origin, at sill height. For
  // example, offset 2 on a wall running along x from ox gives (ox+2, oy, sillHeight).
  MoveCursorOrigin(at.x, at.y, at.z);
  graphics::TheViewState().workingPlane.cursorPoint = at;
  graphics::Point3 p;
  int number = kPickedOtherKey;
  unsigned char key = 0;
  {
    ScopedPlacementMarker scoped;
    PlacementMarker& marker = ThePlacementMarker();
    marker.shape = MarkerShape::kOutline;
    marker.anchor = kAnchorLeft;
    marker.width = extent.width;
    marker.height = extent.height;
    ui::ShowStatusLine(0, TheTexts().position);
    PickObject(kPickPoint, number, p.x, p.y, p.z, key);
  }
  LeaveWallPlane();
  // Only a picked point moves the opening: its offset is the point's distance along the wall, and
  // its sill is the point's height. Otherwise the opening stays, but the logs are still
  // regenerated and the view fitted.
  if (number >= kPickedPoint) {
    o.offset = OffsetAlong(frame, p.x, p.y);
    o.sillHeight = p.z;
  }
  // Back from the wall's plane, the house is fitted to the window again.
  Regenerate();
  graphics::FitView();
  if (EditingValid())
    ShowDesignWarnings(OpeningWarningLines(TheEditing().wall, TheEditing().index));
  return ui::MenuNext::kShowAgain;
}

// Unlike the shape values, these rows work for typed openings too: only the position is stored,
// for item 8 or item 9.
template <int Item>
ui::MenuNext StorePosition(unsigned char&) {
  if (!EditingValid()) return ui::MenuNext::kShowAgain;
  const float value = ui::GetMenuValue(Item);
  if (!AcceptTyped(value, kLengthRange)) return ui::MenuNext::kShowAgain;
  if constexpr (Item == 8) Edited().offset = value;
  if constexpr (Item == 9) Edited().sillHeight = value;
  Refresh();
  return ui::MenuNext::kShowAgain;
}

// The wall and opening numbers are shown only; choosing their row just shows the menu again.
ui::MenuRow Shown(unsigned char digit, const std::string& text, ui::MenuNumber number) {
  return ui::MenuRow{.key = digit, .text = text, .action = ShowAgain, .number = number};
}

const std::array<ui::MenuRow, 9>& EditorRows() {
  static const std::array<ui::MenuRow, 9> rows = {{
      Shown('1', TheTexts().wall, [] { return static_cast<float>(TheEditing().wall); }),
      Shown('2', TheTexts().index, [] { return static_cast<float>(TheEditing().index); }),
      {.key = '3',
       .text = TheTexts().kind,
       .action = ChangeKind,
       .number = [] { return static_cast<float>(Edited().openingKind); }},
      {.key = '4', .action = ShapeMenu, .fill = FillKindText},
      {.key = '5',
       .text = TheTexts().width,
       .action = EditSize<true>,
       .number = [] { return ExtentOf(TheProject(), Edited()).width; },
       .decimals = 2},
      {.key = '6',
       .text = TheTexts().height,
       .action = EditSize<false>,
       .number = [] { return ExtentOf(TheProject(), Edited()).height; },
       .decimals = 2},
      {.key = '7', .text = TheTexts().changePosition, .action = Replace},
      ShapeValue('8', TheTexts().along, StorePosition<8>, [] { return Edited().offset; }),
      ShapeValue('9', TheTexts().up, StorePosition<9>, [] { return Edited().sillHeight; }),
  }};
  return rows;
}

}  // namespace

// The scope is opened first, so an undo or redo during the editor leaves it. A number below 1, or
// one that is not an opening, returns with the key unchanged. The key is set to 0 so that the key
// which chose the opening is not taken as a choice in the editor.
void OpeningEditor(int number, unsigned char& key) {
  const EditScope editing;
  if (number < 1) return;
  const WallMember m = WallMemberOfNumber(number);
  if (!IsOpening(TheProject(), m.wall, m.index)) return;
  graphics::TheDrawingSettings().fillMode = 0;
  TheEditing() = Editing{m.wall, m.index};
  static const ui::MenuTitle title{.fill = FillTitle};
  key = 0;
  ui::RunMenu(title, EditorRows(), key);
}

}  // namespace model
