// The dowels submenu; see dowels_menu.h.
#include "model/menus/dowels_menu.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "graphics/view_state.h"
#include "model/dowel_edits.h"
#include "model/menus/design_warnings.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/edit_scope.h"
#include "model/menus/pick_object.h"
#include "model/menus/placement_marker.h"
#include "model/menus/plane_cursor_step.h"
#include "model/menus/wall_plane.h"
#include "model/project.h"
#include "model/table_additions.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// The "change end" prompt tells the user that "]" keeps the heights, which ChangeOneDowel handles
// as another key than a point.
struct Texts {
  std::string createWall =
      base::ToCp866(" Нагель. Укажите стену; Dowel. Show the wall; Tybel. Poka~z ~scian~e");
  std::string basePoint =
      base::ToCp866(" Нагель. Базовая точка; Dowel. Base point; Tybel. Punkt bazowy");
  std::string start = base::ToCp866(" Нагель. Начало; Dowel. Start; Tybel. Pocz~atek");
  std::string end = base::ToCp866(" Нагель. Конец; Dowel. End; Tybel. Koniec");
  std::string changeWall = base::ToCp866(
      " Изменить нагель. Укажите стену; Change a dowel. Show the wall;"
      " Zmie~n tybel. Poka~z ~scian~e");
  std::string change = base::ToCp866(" Изменить нагель; Change a dowel; Zmie~n tybel");
  std::string changeStart =
      base::ToCp866(" Изменить нагель. Начало; Change a dowel. Start; Zmie~n tybel. Pocz~atek");
  std::string changeEnd = base::ToCp866(
      " Изменить нагель. Конец (]-высоту не менять);"
      " Change a dowel. End (]-keep the heights);"
      " Zmie~n tybel. Koniec (]-wysoko~sci nie zmieniaj)");
  std::string otherWall = base::ToCp866(
      " Этот нагель в другой стене; This dowel is in another wall;"
      " Ten tybel jest w innej ~scianie");
  std::string remove = base::ToCp866(" Удалить нагель; Delete a dowel; Usu~n tybla");
  std::string removeAsk =
      base::ToCp866(" Удалить нагель? (Y/N); Delete the dowel? (Y/N); Usu~n tybla? (Y/N)");
  std::string tooMany = base::ToCp866(
      " Нагелей в стене не может быть больше 200; No more than 200 dowels in a wall;"
      " Nie wi~ecej ni~z 200 tybli w ~scianie");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// A picked point; status as PickObject's number for a point pick (below 0:
// given up or another key).
struct PickedPoint {
  // Preset to kPickedOtherKey and overwritten by PickObject.
  int status = kPickedOtherKey;
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

PickedPoint PickPoint(const std::string& prompt, unsigned char& key) {
  ui::ShowStatusLine(0, prompt);
  PickedPoint p;
  PickObject(kPickPoint, p.status, p.x, p.y, p.z, key);
  return p;
}

// True when CheckRoom finds no room for another dowel of wall w under kMaxDowels. The message then
// waits for a key.
bool WallIsFull(int w) {
  if (CheckRoom(TheProject().walls[w].nDowels, kMaxDowels) == Status::Ok) return false;
  ui::ShowMessageAndWait(TheTexts().tooMany);
  return true;
}

// The end of a command in a wall's plane: the plane, the steps and the wall
// shown alone given back.
void LeavePlane() {
  // After the plane is left, the view is fitted again. ChangeDowels does not call this and redraws
  // instead.
  LeaveWallPlane();
  graphics::FitView();
}

// --- create --------------------------------------------------------------------

// Dowels of wall w from two points each, around one base point; false when
// the command ends.
bool CreateAroundBasePoint(int w, unsigned char& key) {
  const PickedPoint base = PickPoint(TheTexts().basePoint, key);
  // Giving up the base point is the only way to end the create command.
  if (base.status < 0) return false;
  AskPlaneCursorStep(base.x, base.y, base.z);
  PlacementMarker& marker = ThePlacementMarker();
  // The marker keeps the base point for every dowel placed around it.
  marker.basePoint = {base.x, base.y, base.z};
  for (;;) {
    // Room is checked before each dowel, so a full wall ends the command before the next pick.
    if (WallIsFull(w)) return false;
    // The base point stays marked while the first point is sought.
    marker.shape = MarkerShape::kBasePoint;
    const PickedPoint p1 = PickPoint(TheTexts().start, key);
    marker.shape = MarkerShape::kPlain;
    // Giving up the start or the end point returns true, so the caller asks for a new base point.
    if (p1.status < 0) return true;
    const PickedPoint p2 = PickPoint(TheTexts().end, key);
    if (p2.status < 0) return true;
    Project& project = TheProject();
    // The offset along the wall comes from the start point's plan position. The two points'
    // heights become the dowel's ends.
    const float offset = DowelOffsetAt(project, w, p1.x, p1.y);
    AddDowel(project, w, DowelBetween(offset, p1.z, p2.z));
    RegenerateAndRedraw();
    // Warnings are asked for the dowel numbered nDowels, the wall's last one.
    ShowDesignWarnings(DowelWarningLines(w, project.walls[w].nDowels));
  }
}

ui::MenuNext CreateDowels(unsigned char& key) {
  const EditScope editing;
  ui::ShowStatusLine(0, TheTexts().createWall);
  const int w = PickOf(kPickWall, key);
  // The wall is checked for room before its plane is entered, so a full wall is refused without a
  // change of view.
  if (w <= 0 || WallIsFull(w)) return ui::MenuNext::kShowAgain;
  if (!EnterWallPlane(w)) return ui::MenuNext::kShowAgain;
  {
    // The marker lives in this block only, so it is removed before the plane is left.
    const ScopedPlacementMarker marker;
    while (CreateAroundBasePoint(w, key)) {
    }
  }
  LeavePlane();
  return ui::MenuNext::kShowAgain;
}

// --- change --------------------------------------------------------------------

// Moves one dowel of wall w; false when the command ends. A dowel of another
// wall is refused: its offset would be measured along this wall.
bool ChangeOneDowel(int w, unsigned char& key) {
  ui::ShowStatusLine(0, TheTexts().change);
  PickedPoint picked;
  PickObject(kPickDowel, picked.status, picked.x, picked.y, picked.z, key);
  // The command ends when the pick is given up or finds no dowel.
  if (picked.status <= 0) return false;
  const WallMember dowel = WallMemberOfNumber(picked.status);
  // A dowel of another wall is refused with a message, but the command goes on with the next pick.
  if (dowel.wall != w) {
    ui::ShowMessageAndWait(TheTexts().otherWall);
    return true;
  }
  AskPlaneCursorStep(picked.x, picked.y, picked.z);
  const PickedPoint p1 = PickPoint(TheTexts().changeStart, key);
  if (p1.status < 0) return false;
  const PickedPoint p2 = PickPoint(TheTexts().changeEnd, key);
  // A status below kPickedOtherKey, a given-up pick, ends the command. kPickedOtherKey itself, for
  // example "]", goes on and keeps the heights.
  if (p2.status < kPickedOtherKey) return false;
  Project& project = TheProject();
  // The dowel is checked again after the picks, before it is written.
  if (!IsDowel(project, {dowel.wall, dowel.index})) return true;
  Dowel& d = project.walls[dowel.wall].dowels[dowel.index];
  const float offset = DowelOffsetAt(project, w, p1.x, p1.y);
  // Another key than a point ("]") keeps the heights.
  d = p2.status >= 0 ? DowelBetween(offset, p1.z, p2.z)
                     : Dowel{offset, d.bottomHeight, d.topHeight};
  RegenerateAndRedraw();
  ShowDesignWarnings(DowelWarningLines(dowel.wall, dowel.index));
  return true;
}

ui::MenuNext ChangeDowels(unsigned char& key) {
  const EditScope editing;
  ui::ShowStatusLine(0, TheTexts().changeWall);
  const int w = PickOf(kPickWall, key);
  if (w <= 0) return ui::MenuNext::kShowAgain;
  if (!EnterWallPlane(w)) return ui::MenuNext::kShowAgain;
  // Each call moves one dowel. The loop ends when ChangeOneDowel returns false.
  while (ChangeOneDowel(w, key)) {
  }
  LeaveWallPlane();
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// --- delete --------------------------------------------------------------------

ui::MenuNext DeleteDowels(unsigned char& key) {
  // Deleting picks a dowel of any wall without entering a plane. The pick number is split into
  // wall and index only after the "Yes" answer.
  const EditScope editing;
  for (;;) {
    ui::ShowStatusLine(0, TheTexts().remove);
    const int number = PickOf(kPickDowel, key);
    if (number <= 0) return ui::MenuNext::kShowAgain;
    if (!ui::AskYesNo(0, TheTexts().removeAsk)) return ui::MenuNext::kShowAgain;
    const WallMember dowel = WallMemberOfNumber(number);
    RemoveDowel(TheProject(), dowel.wall, dowel.index);
    RegenerateAndRedraw();
  }
}

}  // namespace

void DowelsMenu(unsigned char& key) {
  // The title and rows are statics, built on the first call.
  static const ui::MenuTitle title{.text = base::ToCp866("Нагели;Dowels;Tybel")};
  static const std::array<ui::MenuRow, 3> rows = {{
      {.key = '1', .text = base::ToCp866("Создать;Create;Wykonaj"), .action = CreateDowels},
      {.key = '2', .text = base::ToCp866("Изменить;Change;Zmie~n"), .action = ChangeDowels},
      {.key = '3', .text = base::ToCp866("Удалить;Delete;Usu~n"), .action = DeleteDowels},
  }};
  // The key that opened the submenu is dropped before the menu runs. On return `key` holds the key
  // that left it.
  key = 0;
  ui::RunMenu(title, rows, key);
}

}  // namespace model
