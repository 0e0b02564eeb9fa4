// The beams submenu; see beams_menu.h.
#include "model/menus/beams_menu.h"

#include <array>
#include <string>
#include <utility>

#include "base/code_pages.h"
#include "model/beam_edits.h"
#include "model/menus/beam_editor.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/edit_scope.h"
#include "model/menus/pick_object.h"
#include "model/menus/wall_plane.h"
#include "model/project.h"
#include "model/table_additions.h"
#include "ui/key_codes.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// The panel texts in three languages separated by semicolons, each converted to code page 866
// once, when TheTexts first builds them.
struct Texts {
  std::string axis1 = base::ToCp866(
      " Балка между стенами. Укажите ось стены 1; Beam between walls. Show the axis of wall 1;"
      " Belka mi~edzy ~scianami. Poka~z o~s ~sciany 1");
  std::string axis2 = base::ToCp866(
      " Балка между стенами. Укажите ось стены 2; Beam between walls. Show the axis of wall 2;"
      " Belka mi~edzy ~scianami. Poka~z o~s ~sciany 2");
  std::string notParallel = base::ToCp866(
      " Стены должны быть параллельными; The walls must be parallel;"
      " ~Sciany powinny by~c r~ownoleg~lymi");
  std::string position = base::ToCp866(" Положение балки; Position; Po~lo~zenie belki");
  std::string change = base::ToCp866(" Изменить балку; Change a beam; Zmie~n belk~e");
  std::string remove = base::ToCp866(" Удалить балку; Delete a beam; Usu~n belk~e");
  std::string removeAsk =
      base::ToCp866(" Удалить балку? (Y/N); Delete the beam? (Y/N); Usu~n belk~e? (Y/N)");
  std::string tooMany = base::ToCp866(
      " Балок не может быть больше 160; No more than 160 beams; Nie wi~ecej ni~z 160 belek");
};

// A function-local static, so the texts are converted on the first call and then shared by every
// command of this file.
const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// Keys after which the submenu shows itself again. ChangeBeam returns kLeave for any other key, so
// that key reaches the walls menu.
bool IsReturnKey(unsigned char key) {
  return key == ui::kEnter || key == ui::kEscape || key == '[' || key == ']';
}

// True when CheckRoom finds no room for another beam under kMaxBeams. The user is then told and
// must press a key before the command ends. When there is room it returns false and shows nothing.
bool BeamsAreFull() {
  if (CheckRoom(TheProject().nBeams, kMaxBeams) == Status::Ok) return false;
  ui::ShowMessageAndWait(TheTexts().tooMany);
  return true;
}

// --- create --------------------------------------------------------------------

// Beams between axes a1 < a2, one per picked point, in the plane of a1 until
// a pick is given up.
void PlaceBeams(int a1, int a2, unsigned char& key) {
  // Places one beam per picked point. Room is checked before each pick, so a full table ends the
  // command before the user points again.
  for (;;) {
    if (BeamsAreFull()) return;
    ui::ShowStatusLine(0, TheTexts().position);
    // PickObject overwrites the number. A value below 0 after the pick ends placing, and `key`
    // keeps the key that ended the pick for the caller.
    int number = kPickedOtherKey;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    PickObject(kPickPoint, number, x, y, z, key);
    if (number < 0) return;
    Project& project = TheProject();
    // BeamThrough builds the beam spanning axes a1 and a2 at the picked point, and AddBeam puts it
    // into the project.
    AddBeam(project, BeamThrough(project, a1, a2, x, y, z));
    // Redrawn after every beam, so the next pick is made over the beams placed so far.
    RegenerateAndRedraw();
  }
}

ui::MenuNext CreateBeams(unsigned char& key) {
  const EditScope editing;
  // Room is checked before the axes are asked for, so the user does not pick two axes only to be
  // refused.
  if (BeamsAreFull()) return ui::MenuNext::kShowAgain;
  ui::ShowStatusLine(0, TheTexts().axis1);
  int a1 = PickOf(kPickAxis, key);
  // A result of 0 or below means the pick was given up or hit no axis. The command ends without a
  // message.
  if (a1 <= 0) return ui::MenuNext::kShowAgain;
  ui::ShowStatusLine(0, TheTexts().axis2);
  int a2 = PickOf(kPickAxis, key);
  if (a2 <= 0) return ui::MenuNext::kShowAgain;
  // Only kNotParallel is explained to the user. Any other refusal ends the command silently.
  const BeamAxesCheck check = CheckBeamAxes(TheProject(), a1, a2);
  if (check == BeamAxesCheck::kNotParallel) ui::ShowMessageAndWait(TheTexts().notParallel);
  if (check != BeamAxesCheck::kOk) return ui::MenuNext::kShowAgain;
  // Sorted so that a1 < a2, as PlaceBeams expects. The beams then lie in the plane of the
  // lower-numbered axis.
  if (a2 < a1) std::swap(a1, a2);
  // The axis number is passed negated to EnterWallPlane. If the plane cannot be entered, the
  // command ends before any beam is placed.
  if (!EnterWallPlane(-a1)) return ui::MenuNext::kShowAgain;
  PlaceBeams(a1, a2, key);
  // Leaving the plane pairs with the enter above and runs however PlaceBeams ended.
  LeaveWallPlane();
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// --- change and delete -----------------------------------------------------------

ui::MenuNext ChangeBeam(unsigned char& key) {
  const EditScope editing;
  ui::ShowStatusLine(0, TheTexts().change);
  const int b = PickOf(kPickBeam, key);
  if (b <= 0) return ui::MenuNext::kShowAgain;
  BeamEditor(b, key);
  // Enter, Esc, "[" and "]" bring the submenu back. Any other key that ended the editor leaves the
  // submenu with that key.
  return IsReturnKey(key) ? ui::MenuNext::kShowAgain : ui::MenuNext::kLeave;
}

// Deletes one beam per confirmed pick and redraws after each. A given-up pick or a "No" answer
// ends the command.
ui::MenuNext DeleteBeams(unsigned char& key) {
  const EditScope editing;
  for (;;) {
    ui::ShowStatusLine(0, TheTexts().remove);
    const int b = PickOf(kPickBeam, key);
    if (b <= 0) return ui::MenuNext::kShowAgain;
    if (!ui::AskYesNo(0, TheTexts().removeAsk)) return ui::MenuNext::kShowAgain;
    RemoveBeam(TheProject(), b);
    RegenerateAndRedraw();
  }
}

}  // namespace

void BeamsMenu(unsigned char& key) {
  // The title and rows are statics, built on the first call and kept for every later opening.
  static const ui::MenuTitle title{.text = base::ToCp866("Балки;Beams;Belka")};
  static const std::array<ui::MenuRow, 3> rows = {{
      {.key = '1', .text = base::ToCp866("Создать;Create;Wykonaj"), .action = CreateBeams},
      {.key = '2', .text = base::ToCp866("Изменить;Change;Zmie~n"), .action = ChangeBeam},
      {.key = '3', .text = base::ToCp866("Удалить;Delete;Usu~n"), .action = DeleteBeams},
  }};
  // The key that opened the submenu is dropped before the menu runs. On return `key` holds the key
  // that left it.
  key = 0;
  ui::RunMenu(title, rows, key);
  RegenerateAndRedraw();
}

}  // namespace model
