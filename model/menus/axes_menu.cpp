// The wall axes and new project menu; see axes_menu.h.
#include "model/menus/axes_menu.h"

#include <array>
#include <string>

#include "base/axis_letters.h"
#include "base/code_pages.h"
#include "base/language.h"
#include "graphics/cursor_input.h"
#include "graphics/pens.h"
#include "model/axis_edits.h"
#include "model/menus/cursor_steps.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/pick_object.h"
#include "model/menus/typed_value.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/wall_edits.h"
#include "ui/key_codes.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// Every text holds its language variants separated by ';', and all are converted once, when
// TheTexts() is first called.
struct Texts {
  std::string createX = base::ToCp866(
      "Ось стены X=Const. Укажите положение. ]-задать X;Wall axe X=Const. Show position. ]-input X;"
      "O~s ~sciany X=Const. Poka~z po~lo~zenie. ]-zadaj X");
  std::string createY = base::ToCp866(
      "Ось стены Y=Const. Укажите положение. ]-задать Y;Wall axe Y=Const. Show position. ]-input Y;"
      "O~s ~sciany Y=Const. Poka~z po~lo~zenie. ]-zadaj Y");
  std::string entryX = base::ToCp866("Ось стены X = ;Wall axe X=;O~s ~sciany X = ");
  std::string entryY = base::ToCp866("Ось стены Y = ;Wall axe Y=;O~s ~sciany Y = ");
  std::string tooManyAxes = base::ToCp866(
      " Осей стен не может быть больше 50; No more than 50 wall axes of one kind;"
      " Nie wi~ecej ni~z 50 osi ~scian jednego rodzaju");
  std::string move = base::ToCp866(
      " Изменить положение оси стены; Change wall axe position; Zmie~n po~lo~zenie osi ~sciany");
  std::string newX = base::ToCp866(
      " Новое положение оси стены. ]-задать X; New wall axe position. ]-input X;"
      " Nowe po~lo~zenie osi ~sciany. ]-zadaj X");
  std::string newY = base::ToCp866(
      " Новое положение оси стены. ]-задать Y; New wall axe position. ]-input Y;"
      " Nowe po~lo~zenie osi ~sciany. ]-zadaj Y");
  std::string remove = base::ToCp866(" Удалить ось стены; Delete wall axe; Usu~n o~s ~sciany");
  std::string usedByWall = base::ToCp866(
      " Ось связана со стенами - удалить нельзя; Axe connected with wall - can not delete;"
      " O~s zwi~azana ze ~scian~a - usun~a~c nie mo~zna");
  std::string usedByBeam = base::ToCp866(
      " Ось связана с балками - удалить нельзя; Axe connected with beam - can not delete;"
      " O~s zwi~azana z belk~a - usun~a~c nie mo~zna");
  std::string removeAsk =
      base::ToCp866(" Удалить ось стены? (Y/N); Delete wall axe? (Y/N); Usu~n o~s ~sciany? (Y/N)");
  std::string binding = base::ToCp866(
      " Изменить прилегание стены к оси; Change wall position; Zmie~n przyleganie ~sciany do osi");
  std::string bindingKeys = base::ToCp866(
      " Пробел - изменить,  ] - оставить; Space - change,  ] - cansel; Spacja - zmie~n, ] - "
      "pozostaw");
  std::string widthTitle =
      base::ToCp866("Ширина сечения бревна;Wall width;Szeroko~s~c przekroju bala");
  std::string changeWidth =
      base::ToCp866("Изменить толщину стены;Change wall width;Zmie~n grubo~s~c ~sciany");
  std::string newProject = base::ToCp866(
      "Создать сетку для нового проекта (Y/N) ?;Make the grid of a new project (Y/N) ?;"
      "Wykonaj siatk~e dla nowego projektu (Y/N) ?");
  std::string lengthX = base::ToCp866("Длина по X;Length along X;D~lugo~s~c po X");
  std::string countX = base::ToCp866("Стен X=Const;Walls X=Const;~Scian X=Const");
  std::string lengthY = base::ToCp866("Длина по Y;Length along Y;D~lugo~s~c po Y");
  std::string countY = base::ToCp866("Стен Y=Const;Walls Y=Const;~Scian Y=Const");
  std::string badCount = base::ToCp866(
      " Число осей должно быть от 2 до 50; The number of axes must be 2 to 50;"
      " Liczba osi musi wynosi~c od 2 do 50");
  std::string sectionWidth =
      base::ToCp866("Ширина сечения бревна;Log section width;Grubo~s~c przekroju bala");
  std::string sectionHeight =
      base::ToCp866("Высота сечения бревна;Log section height;Wysoko~s~c przekroju bala");
  std::string endProjection = base::ToCp866("Выпуск бревен;End length;Wyst~ep ko~nc~ow bali");
  std::string firstCourses = base::ToCp866(
      "Число венцов в первом ярусе стен;Courses in the walls' first row;"
      "Liczba wie~nc~ow w pierwszym stosie ~scian");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// These are the keys that go back to the calling menu; CreateMenu uses them to choose between
// showing the axes menu again and leaving it with the key.
bool IsReturnKey(unsigned char key) {
  return key == ui::kEnter || key == ui::kEscape || key == '[' || key == ']';
}

// A point picked on the plan, or typed after "]" (or any key that takes no
// point). False when the user gave up or cancelled the entry.
bool PickCoordinate(AxisFamily family, const std::string& entry, float& value, unsigned char& key) {
  // PickObject sets number. A value below kPickedOtherKey means the user gave up; a value equal to
  // it means a key picked no point, and the value is then typed, starting from the coordinate left
  // in x or y.
  int number = kPickedOtherKey;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  PickObject(kPickPoint, number, x, y, z, key);
  if (number < kPickedOtherKey) return false;
  // An X axis is the line X = const, so it takes the point's x; a Y axis takes y.
  value = family == AxisFamily::X ? x : y;
  if (number == kPickedOtherKey) {
    int status = 0;
    // Only a cancelled entry gives up; any other status keeps the value as typed.
    EditProjectValue(entry, value, kLengthRange, status);
    if (status == ui::kEntryCancelled) return false;
  }
  return true;
}

// --- create ----------------------------------------------------------------

template <AxisFamily Family>
ui::MenuNext CreateAxes(unsigned char& key) {
  // Each pass adds one axis, so the user can place several in a row; a full family or a given-up
  // pick ends the loop.
  const Texts& texts = TheTexts();
  const bool x = Family == AxisFamily::X;
  for (;;) {
    const int count = x ? TheProject().nXAxes : TheProject().nYAxes;
    if (CheckRoom(count, kMaxXAxes) != Status::Ok) {
      ui::ShowMessageAndWait(texts.tooManyAxes);
      return ui::MenuNext::kShowAgain;
    }
    ui::ShowStatusLine(0, x ? texts.createX : texts.createY);
    float position = 0.0f;
    if (!PickCoordinate(Family, x ? texts.entryX : texts.entryY, position, key)) {
      return ui::MenuNext::kShowAgain;
    }
    int index = 0;
    InsertAxis(TheProject(), Family, position, index);
    // Regenerating after each axis shows it on the plan before the next point is picked.
    RegenerateAndRedraw();
  }
}

// There are two rows, one per family, each showing its current axis count; the key that chose this
// row is cleared before the submenu runs.
ui::MenuNext CreateMenu(unsigned char& key) {
  static const ui::MenuTitle title{
      .text = base::ToCp866("Создать ось стены;Create wall axe;Wykonaj o~s ~sciany")};
  static const std::array<ui::MenuRow, 2> rows = {{
      {.key = '1',
       .text = "X=Const",
       .action = CreateAxes<AxisFamily::X>,
       .number = [] { return static_cast<float>(TheProject().nXAxes); }},
      {.key = '2',
       .text = "Y=Const",
       .action = CreateAxes<AxisFamily::Y>,
       .number = [] { return static_cast<float>(TheProject().nYAxes); }},
  }};
  key = 0;
  ui::RunMenu(title, rows, key);
  // A return key comes back to the axes menu; any other key leaves it as well and is carried out
  // in key.
  return IsReturnKey(key) ? ui::MenuNext::kShowAgain : ui::MenuNext::kLeave;
}

// --- move, delete, binding -------------------------------------------------

ui::MenuNext MoveAxis(unsigned char& key) {
  // A non-positive pick number means no axis was picked. The new coordinate is written straight
  // into the axis record, with a bare "X=" or "Y=" prompt for a typed value.
  const Texts& texts = TheTexts();
  ui::ShowStatusLine(0, texts.move);
  const int number = PickOf(kPickAxis, key);
  if (number <= 0) return ui::MenuNext::kShowAgain;
  const AxisRef axis = AxisOfNumber(TheProject(), number);
  const bool x = axis.family == AxisFamily::X;
  ui::ShowStatusLine(0, x ? texts.newX : texts.newY);
  float position = 0.0f;
  if (!PickCoordinate(axis.family, x ? "X=" : "Y=", position, key)) {
    return ui::MenuNext::kShowAgain;
  }
  AxisRecord(TheProject(), axis).position = position;
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext DeleteAxis(unsigned char& key) {
  // An axis that any wall or beam uses is refused, walls checked first, before the question is
  // asked; only a yes removes it.
  const Texts& texts = TheTexts();
  ui::ShowStatusLine(0, texts.remove);
  const int number = PickOf(kPickAxis, key);
  if (number <= 0) return ui::MenuNext::kShowAgain;
  Project& project = TheProject();
  const AxisRef axis = AxisOfNumber(project, number);
  if (AxisUsedByWall(project, axis)) {
    ui::ShowMessageAndWait(texts.usedByWall);
    return ui::MenuNext::kShowAgain;
  }
  if (AxisUsedByBeam(project, axis)) {
    ui::ShowMessageAndWait(texts.usedByBeam);
    return ui::MenuNext::kShowAgain;
  }
  if (!ui::AskYesNo(0, texts.removeAsk)) return ui::MenuNext::kShowAgain;
  RemoveAxis(project, axis);
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext WallBinding(unsigned char& key) {
  // Each Space steps the axis side on through NextAxisSide and redraws, so the user sees every
  // binding in turn; any other key keeps the one shown.
  ui::ShowStatusLine(0, TheTexts().binding);
  const int number = PickOf(kPickAxis, key);
  if (number <= 0) return ui::MenuNext::kShowAgain;
  // The record is held by reference, so each change of side lands in the project.
  WallAxis& axis = AxisRecord(TheProject(), AxisOfNumber(TheProject(), number));
  for (;;) {
    ui::ShowStatusLine(0, TheTexts().bindingKeys);
    if (ui::ReadAnswerKey() != ' ') return ui::MenuNext::kShowAgain;
    axis.side = NextAxisSide(axis.side);
    RegenerateAndRedraw();
  }
}

// --- section sizes and end projection ---------------------------------------

ui::MenuNext StoreProjectWidth(unsigned char&) {
  // Row 1 of the width menu is the project width, typed in place; a value AcceptTyped rejects
  // leaves the width as it was.
  const float width = ui::GetMenuValue(1);
  if (!AcceptTyped(width, kLengthRange)) return ui::MenuNext::kShowAgain;
  TheProject().settings.sectionWidth = width;
  // Beam logs take the project's width.
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext ChangeWallWidth(unsigned char& key) {
  // This changes one picked wall's own width, apart from the project width of row 1; the plan is
  // regenerated whatever the entry's status.
  ui::ShowStatusLine(0, TheTexts().changeWidth);
  const int wall = PickOf(kPickWall, key);
  if (wall <= 0) return ui::MenuNext::kShowAgain;
  int status = 0;
  EditProjectValue(TheTexts().widthTitle, TheProject().walls[wall].sectionWidth, kLengthRange,
                   status);
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext WidthMenu(unsigned char& key) {
  // Title and rows are static and built on first use; row 1 is typed in place, and row 2 picks a
  // wall.
  static const ui::MenuTitle title{.text = TheTexts().widthTitle};
  static const std::array<ui::MenuRow, 2> rows = {{
      {.key = '1',
       .text = base::ToCp866(
           "Текущая ширина сечения;Current wall width;Bie~z~aca szeroko~s~c przekroju"),
       .action = StoreProjectWidth,
       .number = [] { return TheProject().settings.sectionWidth; },
       .decimals = 1,
       .editable = true},
      {.key = '2', .text = TheTexts().changeWidth, .action = ChangeWallWidth},
  }};
  key = 0;
  ui::RunMenu(title, rows, key);
  return ui::MenuNext::kShowAgain;
}

// Recomputes the plan cursor steps from the output settings and the project, then applies them. It
// is called after the section height changes or all settings are replaced.
void ApplyPlanCursorSteps() {
  SetCursorStepsFor(TheOutputSettings(), TheProject());
  model::ApplyCursorStepsFromSettings();
}

ui::MenuNext StoreSectionHeight(unsigned char&) {
  Project& project = TheProject();
  // Row 6 of the axes menu holds this value. It also becomes every wall's course height, replacing
  // any height set for a wall, and the cursor steps are updated before the plan is regenerated.
  const float height = ui::GetMenuValue(6);
  if (!AcceptTyped(height, kLengthRange)) return ui::MenuNext::kShowAgain;
  project.settings.sectionHeight = height;
  ApplyPlanCursorSteps();
  for (int w = 1; w <= project.nWalls; ++w) {
    project.walls[w].courseHeight = project.settings.sectionHeight;
  }
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext StoreEndProjection(unsigned char&) {
  // Row 7 of the axes menu; a rejected value leaves the projection as it was.
  const float projection = ui::GetMenuValue(7);
  if (!AcceptTyped(projection, kLengthRange)) return ui::MenuNext::kShowAgain;
  TheProject().settings.endProjection = projection;
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// --- new project -----------------------------------------------------------

// What the user typed for a new project; nothing is stored until every entry
// has been made, so a cancelled entry leaves the project as it was.
struct NewGrid {
  // Lengths start at 600; NewProject fills the counts and settings from the project, so each entry
  // starts from the current values.
  float lengthX = 600.0f;
  int countX = 0;
  float lengthY = 600.0f;
  int countY = 0;
  ProjectSettings settings{};
};

// Returns true unless the user cancelled; the value is edited in place within kLengthRange.
bool EnterValue(const std::string& question, float& value) {
  int status = 0;
  EditProjectValue(question, value, kLengthRange, status);
  return status != ui::kEntryCancelled;
}

// A count that IsGridAxisCount refuses shows a message and ends the entry like a cancel.
bool EnterCount(const std::string& question, int& value) {
  int status = 0;
  ui::EditValueInt(question, value, status);
  if (status == ui::kEntryCancelled) return false;
  if (IsGridAxisCount(value)) return true;
  ui::ShowMessageAndWait(TheTexts().badCount);
  return false;
}

bool EnterNewGrid(NewGrid& grid) {
  const Texts& texts = TheTexts();
  // Entry order is X length and count, Y length and count, section width, height, end projection,
  // then the first tier's course count. Any cancel stops at once and returns false.
  if (!EnterValue(texts.lengthX, grid.lengthX) || !EnterCount(texts.countX, grid.countX)) {
    return false;
  }
  // The Y length starts as the X length just typed, so a square grid needs no second length.
  grid.lengthY = grid.lengthX;
  if (!EnterValue(texts.lengthY, grid.lengthY) || !EnterCount(texts.countY, grid.countY)) {
    return false;
  }
  ProjectSettings& s = grid.settings;
  if (!EnterValue(texts.sectionWidth, s.sectionWidth)) return false;
  if (!EnterValue(texts.sectionHeight, s.sectionHeight)) return false;
  if (!EnterValue(texts.endProjection, s.endProjection)) return false;
  int status = 0;
  EditProjectValueInt(texts.firstCourses, s.firstTierCourses, kCourseCountRange, status);
  return status != ui::kEntryCancelled;
}

ui::MenuNext NewProject(unsigned char&) {
  ui::ShowStatusLine(0, TheTexts().newProject);
  // Only a yes key goes on.
  if (!ui::IsYesKey(ui::ReadAnswerKey())) return ui::MenuNext::kShowAgain;
  Project& project = TheProject();
  // After the last entry, the axes are laid evenly over each length, and walls, logs, beams and
  // the shown wall are cleared before the settings are replaced.
  NewGrid grid{.countX = project.nXAxes, .countY = project.nYAxes, .settings = project.settings};
  if (!EnterNewGrid(grid)) return ui::MenuNext::kShowAgain;
  LayGridAxes(project, AxisFamily::X, grid.lengthX, grid.countX);
  LayGridAxes(project, AxisFamily::Y, grid.lengthY, grid.countY);
  project.nWalls = 0;
  project.nLogs = 0;
  project.nBeams = 0;
  project.shownWall = 0;
  // The settings go in before the cursor steps are recomputed, so the steps are computed from the
  // new settings.
  project.settings = grid.settings;
  ApplyPlanCursorSteps();
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext NextLanguage(unsigned char&) {
  // Cycles 0, 1, 2, 0, matching the three variants each text holds, and switches the axis letters
  // to the new language.
  int& language = base::Language();
  language = (language + 1) % 3;
  base::SelectAxisLetters(language);
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

const std::array<ui::MenuRow, 9>& Rows() {
  // Rows use keys '1' to '9'. Rows 6 and 7 are the ones StoreSectionHeight and StoreEndProjection
  // read through GetMenuValue(6) and GetMenuValue(7), so their places must stay.
  static const std::array<ui::MenuRow, 9> rows = {{
      {.key = '1', .text = base::ToCp866("Создать ось;Create;Wykonaj"), .action = CreateMenu},
      {.key = '2', .text = base::ToCp866("Изменить;Change;Zmie~n"), .action = MoveAxis},
      {.key = '3', .text = base::ToCp866("Удалить;Delete;Usu~n"), .action = DeleteAxis},
      {.key = '4',
       .text = base::ToCp866("Прилегание стены;Wall pozition;Po~lo~zenie"),
       .action = WallBinding},
      {.key = '5',
       .text = base::ToCp866("Ширина сечения бревна;width;Grubo~s~c przekroju bala"),
       .action = WidthMenu,
       .number = [] { return TheProject().settings.sectionWidth; },
       .decimals = 1},
      {.key = '6',
       .text = base::ToCp866("Высота сечения бревна;heigth;Wysoko~s~c przekroju bala"),
       .action = StoreSectionHeight,
       .number = [] { return TheProject().settings.sectionHeight; },
       .decimals = 1,
       .editable = true},
      {.key = '7',
       .text = base::ToCp866("Выпуск бревен;End length;Wyst~ep ko~nc~ow bali"),
       .action = StoreEndProjection,
       .number = [] { return TheProject().settings.endProjection; },
       .decimals = 1,
       .editable = true},
      {.key = '8',
       .text = base::ToCp866("Новый проект;New project;Nowa siatka"),
       .action = NewProject},
      {.key = '9',
       .text = base::ToCp866("Русский-English-Polska"),
       .action = NextLanguage,
       .number = [] { return static_cast<float>(base::Language()); },
       .decimals = 1},
  }};
  return rows;
}

}  // namespace

void AxesMenu(unsigned char& key) {
  // Resets the drawing fill mode, clears the key and runs the rows; the key RunMenu leaves is the
  // one returned to the caller.
  graphics::TheDrawingSettings().fillMode = 0;
  static const ui::MenuTitle title{.text = base::ToCp866("Оси стен;Wall axis;O~s ~sciany")};
  key = 0;
  ui::RunMenu(title, Rows(), key);
}

}  // namespace model
