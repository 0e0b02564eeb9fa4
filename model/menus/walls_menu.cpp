// The walls menu; see walls_menu.h.
#include "model/menus/walls_menu.h"

#include <array>
#include <string>
#include <utility>

#include "base/code_pages.h"
#include "graphics/pens.h"
#include "model/axis_numbering.h"
#include "model/menus/beams_menu.h"
#include "model/menus/dowels_menu.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/pick_object.h"
#include "model/menus/typed_value.h"
#include "model/menus/wall_editor.h"
#include "model/project.h"
#include "model/table_additions.h"
#include "model/wall_edits.h"
#include "ui/key_codes.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// Each string holds Russian, English and Polish text separated by semicolons and is converted to
// code page 866.
struct Texts {
  std::string startNode = base::ToCp866(
      "Стена. Укажите узел начала;Wall. Show the start node;~Sciana. Poka~z w~egie~l pocz~atku");
  std::string endNode = base::ToCp866(
      "Стена. Укажите узел конца;Wall. Show the end node;~Sciana. Poka~z w~egie~l ko~nca");
  std::string courses = base::ToCp866(
      "Число венцов в первом ярусе стены;Courses in the wall's first row;"
      "Liczba wie~nc~ow w pierwszym stosie ~sciany");
  std::string sameNode = base::ToCp866(
      "Стена через один узел. 1 - X=Const, 2 - Y=Const;"
      "Wall through one node. 1 - X=Const, 2 - Y=Const;"
      "~Sciana przez jeden w~egie~l. 1 - X=Const, 2 - Y=Const");
  std::string slanted = base::ToCp866(
      "Стена 1 - голубая, 2 - желтая;Wall 1 - blue, 2 - yellow;"
      "~Sciana 1 - niebieska, 2 - ~z~o~lta");
  std::string tooManyWalls = base::ToCp866(
      " Стен не может быть больше 100; No more than 100 walls;"
      " Nie wi~ecej ni~z 100 ~scian");
  std::string change = base::ToCp866(" Изменить стену; Change a wall;Zmie~n ~scian~e");
  std::string remove = base::ToCp866(" Удалить стену; Delete a wall; Usu~n ~scian~e");
  std::string removeAsk =
      base::ToCp866(" Удалить стену? (Y/N); Delete the wall? (Y/N); Usu~n ~scian~e? (Y/N)");
};

// Built once on the first call; later calls reuse the converted strings.
const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// Enter, Escape and the two bracket keys bring back the walls menu; any other key that ended a
// submenu or the editor leaves the walls menu.
bool IsReturnKey(unsigned char key) {
  return key == ui::kEnter || key == ui::kEscape || key == '[' || key == ']';
}

// --- create ----------------------------------------------------------------

// Makes the wall between the picked nodes, asking for the family where the
// nodes do not decide it. False when no wall was made (nothing changed).
bool MakeWallBetween(NodeRef s, NodeRef e) {
  Project& project = TheProject();
  // Both picks are the same node, so the user chooses the family: 1 makes a wall at fixed X, 2 a
  // wall at fixed Y, and any other answer makes no wall.
  if (s.x == e.x && s.y == e.y) {
    ui::ShowStatusLine(0, TheTexts().sameNode);
    const unsigned char answer = ui::ReadAnswerKey();
    if (answer == '1') return AddAxisWall(project, 1, s.x, s.y, e.y) == Status::Ok;
    if (answer == '2') return AddAxisWall(project, 2, s.y, s.x, e.x) == Status::Ok;
    return false;
  }
  // Equal Y gives a family-2 wall; min and max make the pick order irrelevant: a start at X 5 and
  // an end at X 2 give the span 2 … 5.
  if (s.y == e.y) {
    return AddAxisWall(project, 2, s.y, std::min(s.x, e.x), std::max(s.x, e.x)) == Status::Ok;
  }
  // Equal X gives a family-1 wall spanning the lower to the higher Y.
  if (s.x == e.x) {
    return AddAxisWall(project, 1, s.x, std::min(s.y, e.y), std::max(s.y, e.y)) == Status::Ok;
  }
  // A slanted wall needs its family from the user: '1' or '2' becomes family 1 or 2 through answer
  // − '0'; any other key makes nothing.
  ui::ShowStatusLine(0, TheTexts().slanted);
  const unsigned char answer = ui::ReadAnswerKey();
  if (answer != '1' && answer != '2') return false;
  return AddWall(project, answer - '0', s.x, e.x, s.y, e.y) == Status::Ok;
}

// Makes walls one after another. Each round checks capacity first, then picks two nodes and reads
// the course count. Every wall made is regenerated and redrawn before the next round. Capacity, a
// cancelled pick or entry, or a failed wall ends the loop.
ui::MenuNext CreateWalls(unsigned char& key) {
  Project& project = TheProject();
  for (;;) {
    if (CheckRoom(project.nWalls, kMaxWalls) != Status::Ok) {
      ui::ShowMessageAndWait(TheTexts().tooManyWalls);
      return ui::MenuNext::kShowAgain;
    }
    ui::ShowStatusLine(0, TheTexts().startNode);
    const int start = PickOf(kPickNode, key);
    // PickOf gives zero or less when no node was picked.
    if (start <= 0) return ui::MenuNext::kShowAgain;
    ui::ShowStatusLine(0, TheTexts().endNode);
    const int end = PickOf(kPickNode, key);
    if (end <= 0) return ui::MenuNext::kShowAgain;
    // The project's current setting is the value offered for editing.
    int courses = project.settings.firstTierCourses;
    int status = 0;
    EditProjectValueInt(TheTexts().courses, courses, kCourseCountRange, status);
    if (status == ui::kEntryCancelled) return ui::MenuNext::kShowAgain;
    // The course count becomes the project's only with the wall it makes.
    const int previous = std::exchange(project.settings.firstTierCourses, courses);
    if (!MakeWallBetween(NodeOfNumber(project, start), NodeOfNumber(project, end))) {
      project.settings.firstTierCourses = previous;
      return ui::MenuNext::kShowAgain;
    }
    RegenerateAndRedraw();
  }
}

// --- change and delete -----------------------------------------------------

ui::MenuNext ChangeWall(unsigned char& key) {
  ui::ShowStatusLine(0, TheTexts().change);
  const int wall = PickOf(kPickWall, key);
  if (wall <= 0) return ui::MenuNext::kShowAgain;
  // The editor hands back in key the key that ended it, which decides below whether the walls menu
  // shows again.
  WallEditor(wall, key);
  RegenerateAndRedraw();
  return IsReturnKey(key) ? ui::MenuNext::kShowAgain : ui::MenuNext::kLeave;
}

// Nothing is removed unless the user confirms; every path shows the walls menu again.
ui::MenuNext DeleteWall(unsigned char& key) {
  ui::ShowStatusLine(0, TheTexts().remove);
  const int wall = PickOf(kPickWall, key);
  if (wall <= 0) return ui::MenuNext::kShowAgain;
  if (!ui::AskYesNo(0, TheTexts().removeAsk)) return ui::MenuNext::kShowAgain;
  RemoveWall(TheProject(), wall);
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// The dowels and beams submenus hand back the key that left them: the usual
// ways back show the walls menu again, any other key leaves it.
template <void (*Submenu)(unsigned char&)>
ui::MenuNext OpenPartOfWalls(unsigned char& key) {
  Submenu(key);
  return IsReturnKey(key) ? ui::MenuNext::kShowAgain : ui::MenuNext::kLeave;
}

// --- the project options ---------------------------------------------------

ProjectSettings& Settings() { return TheProject().settings; }

// Applies the lambda given as the template argument to the settings, then regenerates and redraws,
// since these options change the logs.
template <auto Switch>
ui::MenuNext SwitchOption(unsigned char&) {
  Switch(Settings());
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

void FillLowerFamily(int index) {
  static const std::string x =
      base::ToCp866("Нижнее бревно голубое;Lower log X=Const (blue);Dolny bal X=Const");
  static const std::string y =
      base::ToCp866("Нижнее бревно желтое;Lower log Y=Const (yellow);Dolny bal Y=Const");
  // Any value other than 2 shows the blue, X=Const label.
  ui::SetMenuItem(index, Settings().lowerFamily == 2 ? y : x);
}

void FillHalfBottom(int index) {
  static const std::string full =
      base::ToCp866("Нижнее бревно полное;Lower log whole;Dolny bal pe~lny");
  static const std::string half =
      base::ToCp866("Нижнее бревно-половина;Lower log half;Dolny bal po~l~owka");
  // Any value other than 1 shows the whole-log label.
  ui::SetMenuItem(index, Settings().halfBottomLog == 1 ? half : full);
}

void FillHalfTop(int index) {
  static const std::string full =
      base::ToCp866("Верхнее бревно полное;Upper log whole;G~orny bal pe~lny");
  static const std::string half =
      base::ToCp866("Верхнее бревно-половина;Upper log half;G~orny bal po~l~owka");
  ui::SetMenuItem(index, Settings().halfTopLog == 1 ? half : full);
}

void FillNotchMode(int index) {
  static const std::string both =
      base::ToCp866("Поперечные вырезы двойные;Notches in both logs;Zaci~ecia w~eg~lowe");
  static const std::string below =
      base::ToCp866("Поперечные вырезы снизу;Notches from below;Zaci~ecia dolny");
  static const std::string above =
      base::ToCp866("Поперечные вырезы сверху;Notches from above;Zaci~ecia g~orny");
  const int mode = Settings().notchMode;
  // Mode 1 means notches from below and −1 from above; any other value shows notches in both logs.
  ui::SetMenuItem(index, mode == 1 ? below : (mode == -1 ? above : both));
}

// Rows 1–5 carry fixed text. Rows 6–9 have no text: their fill function writes a label from the
// current setting. Their switches flip lowerFamily between 1 and 2 as 3 − v, and the half-log
// flags between 0 and 1 as 1 − v.
const std::array<ui::MenuRow, 9>& Rows() {
  static const std::array<ui::MenuRow, 9> rows = {{
      {.key = '1', .text = base::ToCp866("Создать;Create;Wykonaj"), .action = CreateWalls},
      {.key = '2', .text = base::ToCp866("Изменить;Change;Zmie~n"), .action = ChangeWall},
      {.key = '3', .text = base::ToCp866("Удалить;Delete;Usu~n"), .action = DeleteWall},
      {.key = '4', .text = base::ToCp866("Балка;Beam;Belka"), .action = OpenPartOfWalls<BeamsMenu>},
      {.key = '5',
       .text = base::ToCp866("Нагель;Dowel;Tybel"),
       .action = OpenPartOfWalls<DowelsMenu>},
      {.key = '6',
       .action = SwitchOption<[](ProjectSettings& s) { s.lowerFamily = 3 - s.lowerFamily; }>,
       .fill = FillLowerFamily},
      {.key = '7',
       .action = SwitchOption<[](ProjectSettings& s) { s.halfBottomLog = 1 - s.halfBottomLog; }>,
       .fill = FillHalfBottom},
      {.key = '8',
       .action = SwitchOption<[](ProjectSettings& s) { s.halfTopLog = 1 - s.halfTopLog; }>,
       .fill = FillHalfTop},
      {.key = '9',
       .action = SwitchOption<[](ProjectSettings& s) {
         // Cycles 0 → 1 → −1 → 0; any other stored value becomes 0.
         s.notchMode = s.notchMode == 0 ? 1 : (s.notchMode == 1 ? -1 : 0);
       }>,
       .fill = FillNotchMode},
  }};
  return rows;
}

}  // namespace

void WallsMenu(unsigned char& key) {
  // The drawing's fill mode is set to 0 before the menu runs.
  graphics::TheDrawingSettings().fillMode = 0;
  static const ui::MenuTitle title{.text = base::ToCp866("Стены;Walls;~Sciana")};
  // The key is cleared before RunMenu, so the key that opened this menu is not handed to it.
  key = 0;
  ui::RunMenu(title, Rows(), key);
}

}  // namespace model
