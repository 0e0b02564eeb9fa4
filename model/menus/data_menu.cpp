// The data inspection; see data_menu.h.
#include "model/menus/data_menu.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/message_text.h"
#include "base/number_format.h"
#include "drawings/labels.h"
#include "model/axis_numbering.h"
#include "model/menus/beam_editor.h"
#include "model/menus/dowel_editor.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/edit_scope.h"
#include "model/menus/opening_editor.h"
#include "model/menus/pick_object.h"
#include "model/menus/typed_value.h"
#include "model/menus/wall_editor.h"
#include "model/project.h"
#include "ui/key_codes.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"
#include "ui/placeholder_menu.h"

namespace model {

namespace {

// The object the display shows; the rows' actions and numbers read it. Set
// afresh by every pick, so not state between commands.
struct Shown {
  // The pick number of the shown object. Its meaning depends on the kind picked: a node, axis or
  // log number, read by the functions below.
  int number = 0;
};

// Static so that the menu rows' fill and number functions, which take no arguments, can read the
// shown object.
Shown& TheShown() {
  static Shown shown;
  return shown;
}

// --- node ----------------------------------------------------------------------

NodeRef ShownNode() { return NodeOfNumber(TheProject(), TheShown().number); }

// The int parameter is unused. The title is "Node" followed by the number in a width of 4, put
// into every language's field.
void FillNodeTitle(int) {
  ui::SetMenuItem(0, (base::MessageText::Say("Узел ", "Node ", "W~eze~l ") +
                      base::MessageText::Verbatim(base::FormatInteger(TheShown().number, 4)))
                         .Trilingual());
}

// A node is the crossing of an X axis and a Y axis, so its coordinates are those two axes'
// positions.
float NodeX() { return TheProject().xAxes[ShownNode().x].position; }
float NodeY() { return TheProject().yAxes[ShownNode().y].position; }

// The value is typed into a copy and stored only when the entry reads as kEntryRead, limited to
// kLengthRange. Esc or a refused entry leaves the position as it was, and nothing is redrawn.
void EditPosition(const char* question, float& position) {
  int status = 0;
  float value = position;
  EditProjectValue(base::ToCp866(question), value, kLengthRange, status);
  if (status != ui::kEntryRead) return;
  position = value;
  RegenerateAndRedraw();
}

ui::MenuNext EditNodeX(unsigned char&) {
  // The position written is the X axis's own, so typing a new X moves every node on that axis, not
  // only the shown one.
  EditPosition(" X=", TheProject().xAxes[ShownNode().x].position);
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext EditNodeY(unsigned char&) {
  EditPosition(" Y=", TheProject().yAxes[ShownNode().y].position);
  return ui::MenuNext::kShowAgain;
}

// Row 1 shows the node's X and row 2 its Y, each with 2 decimals. Pressing the row's digit types a
// new value.
void ShowNode(unsigned char& key) {
  const EditScope editing;
  static const ui::MenuTitle title{.fill = FillNodeTitle};
  static const std::array<ui::MenuRow, 2> rows = {{
      {.key = '1', .text = "X", .action = EditNodeX, .number = NodeX, .decimals = 2},
      {.key = '2', .text = "Y", .action = EditNodeY, .number = NodeY, .decimals = 2},
  }};
  key = 0;
  ui::RunMenu(title, rows, key);
}

// --- axis ----------------------------------------------------------------------

bool ShownAxisIsY() { return TheShown().number <= TheProject().nYAxes; }

// AxisOfNumber turns the shown number into the axis, and AxisRecord returns the stored record, so
// edits write into the project.
WallAxis& ShownAxis() {
  return AxisRecord(TheProject(), AxisOfNumber(TheProject(), TheShown().number));
}

void FillAxisTitle(int) {
  // The number goes into every language's field.
  ui::SetMenuItem(0, (base::MessageText::Say("Ось стены ", "Wall axis ", "O~s ~sciany ") +
                      base::MessageText::Verbatim(base::FormatInteger(TheShown().number, 4)))
                         .Trilingual());
}

// The value is shown after its "X=" or "Y=" label, in a width of 4 with 2 decimals.
void FillAxisItem(int index) {
  ui::SetMenuValueItem(index, ShownAxisIsY() ? "Y=" : "X=", ShownAxis().position, 4, 2);
}

ui::MenuNext EditAxis(unsigned char&) {
  EditPosition(ShownAxisIsY() ? "Y=" : "X=", ShownAxis().position);
  return ui::MenuNext::kShowAgain;
}

void ShowAxis(unsigned char& key) {
  const EditScope editing;
  static const ui::MenuTitle title{.fill = FillAxisTitle};
  static const std::array<ui::MenuRow, 1> rows = {{
      {.key = '1', .action = EditAxis, .fill = FillAxisItem},
  }};
  key = 0;
  ui::RunMenu(title, rows, key);
}

// --- log -----------------------------------------------------------------------

const Log& ShownLog() { return TheProject().logs[TheShown().number]; }

void FillLogTitle(int) {
  ui::SetMenuItem(0,
                  (base::MessageText::Say("Брус ", "Log ", "Bal ") +
                   base::MessageText::Verbatim(drawings::LogLabel(TheProject(), TheShown().number)))
                      .Trilingual());
}

// Every log row leaves the display when its digit is pressed, so the log's values are shown but
// never typed over.
ui::MenuNext Leave(unsigned char&) { return ui::MenuNext::kLeave; }

// Unlike the node and axis displays, this one holds no EditScope, since none of its rows changes
// the project.
void ShowLog(unsigned char& key) {
  static const ui::MenuTitle title{.fill = FillLogTitle};
  auto row = [](unsigned char digit, const char* text, ui::MenuNumber number, int decimals) {
    return ui::MenuRow{.key = digit,
                       .text = base::ToCp866(text),
                       .action = Leave,
                       .number = number,
                       .decimals = decimals};
  };
  // Wall, tier and course are integers, cast to float for the number column and shown with 0
  // decimals.
  static const std::array<ui::MenuRow, 9> rows = {{
      row(
          '1', "Ширина бруса;Log width;Szeroko~s~c bala", [] { return ShownLog().sectionWidth; },
          2),
      row(
          '2', "Высота бруса;Log height;Wysoko~s~c bala", [] { return ShownLog().courseHeight; },
          2),
      row(
          '3', "Длина бруса;Log length;D~lugo~s~c bala", [] { return ShownLog().length; }, 2),
      row(
          '4', "X начала;Start X;X pocz~atku", [] { return ShownLog().x; }, 2),
      row(
          '5', "Y начала;Start Y;Y pocz~atku", [] { return ShownLog().y; }, 2),
      row(
          '6', "Z начала;Start Z;Z pocz~atku", [] { return ShownLog().z; }, 2),
      row(
          '7', "Стена;Wall;~Sciana", [] { return static_cast<float>(ShownLog().wall); }, 0),
      row(
          '8', "Ярус;Tier;Stos", [] { return static_cast<float>(ShownLog().tier); }, 0),
      row(
          '9', "Венец;Course;Wieniec", [] { return static_cast<float>(ShownLog().course); }, 0),
  }};
  key = 0;
  ui::RunMenu(title, rows, key);
}

// --- the loop ----------------------------------------------------------------

void NotYetAvailable() {
  // Shown for picked kinds that have no display; the loop then sets Esc so that the user picks
  // again.
  static const std::string text =
      base::ToCp866(" Пока недоступно; Not available yet; Jeszcze niedost~epne");
  ui::PlaceholderMessage(text);
}

// Keys after which the inspection picks again. The blank key is among them, unlike the submenus'
// return keys.
bool PicksAgain(unsigned char key) {
  return key == ui::kEnter || key == ui::kEscape || key == ' ' || key == '[' || key == ']';
}

}  // namespace

void DataMenu(unsigned char& key) {
  static const std::string heading = base::ToCp866(" Данные; Data; Dane");
  for (;;) {
    ui::ShowStatusLine(0, heading);
    // PickObject sets the number. A result of 0 or below, a given-up pick or no object, ends the
    // inspection with `key` as the pick left it.
    int number = kPickedOtherKey;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    PickObject(kPickPoint, number, x, y, z, key);
    if (number <= 0) return;
    // Stored before dispatch, because the title and row functions of the displays read it.
    TheShown().number = number;
    // The kind of object comes from the key the user pressed at the pick.
    switch (PickKindOfKey(key)) {
      case kPickNode:
        ShowNode(key);
        break;
      case kPickLog:
        ShowLog(key);
        break;
      case kPickAxis:
        ShowAxis(key);
        break;
      case kPickWall:
        // The editors check the number themselves. One that refuses it returns with `key`
        // unchanged, and the test below then decides with the pick's key.
        WallEditor(number, key);
        break;
      case kPickOpening:
        OpeningEditor(number, key);
        break;
      case kPickDowel:
        DowelEditor(number, key);
        break;
      case kPickBeam:
        BeamEditor(number, key);
        break;
      default:
        NotYetAvailable();
        // Esc counts for PicksAgain, so after the message the loop asks for another object.
        key = ui::kEscape;
        break;
    }
    if (!PicksAgain(key)) return;
  }
}

}  // namespace model
