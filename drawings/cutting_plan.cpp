// The cutting plan command; see cutting_plan.h.
#include "drawings/cutting_plan.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/cutting_plan_drawing.h"
#include "drawings/output_submenu.h"
#include "drawings/sheet_print_presets.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"
#include "ui/platform/window.h"

namespace drawings {

namespace {

// base::ToCp866 converts each UTF-8 literal here, so every menu text reaches the menu in code page
// 866.
std::string Text(const char* utf8) { return base::ToCp866(utf8); }

std::string MenuTitle() {
  // The title depends on LongLogCount. While some log is longer than a blank, it speaks of a blank
  // shorter than a log, and FillTitle shows the longest log instead of the blank count.
  return TheCuttingPlanFigures().LongLogCount == 0
             ? Text("Заготовок бревен;Blanks;Element~ow bali")
             : Text("Заготовка короче бревна;Blank shorter than a log;P~o~lprodukt bala");
}

// The blank count, or the longest log while some log is longer than a blank.
void FillTitle(int index) {
  const CuttingPlanFigures& f = TheCuttingPlanFigures();
  // With LongLogCount 2 and MaxLogLength 720, the title shows 720. With LongLogCount 0 and
  // BlankCount 14, it shows 14.
  const float shown = f.LongLogCount > 0 ? f.MaxLogLength : static_cast<float>(f.BlankCount);
  ui::SetMenuValueItem(index, MenuTitle(), shown, 4, 0);
}

// Item 2 names the course range: "from" and "to" as plain integers.
void FillCourseRange(int index) {
  const SheetState& state = TheSheetState();
  // Both bounds are shown as stored, so the unrestricted range reads "from 0 to 0".
  const std::string from = std::to_string(state.PlanFromCourse);
  const std::string to = std::to_string(state.PlanToCourse);
  ui::SetMenuItem(index, Text("Расчет для венцов от ") + from + Text(" до ") + to +
                             ";Courses from " + from + " to " + to + ";Wie~nce od " + from +
                             " do " + to);
}

// Every accepted edit ends here. The plan is recomputed into TheCuttingPlanFigures, which the
// rows' number lambdas read, and the picture is redrawn from the new blankNumbers. kShowAgain
// keeps the menu open.
ui::MenuNext Replanned() {
  ComputeProgramCuttingPlan();
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext SetBlankLength(unsigned char&) {
  const float value = ui::GetMenuValue(1);
  // The negated test also rejects NaN, because NaN > 0 is false. A rejected entry leaves
  // BlankLength unchanged and does not replan.
  if (!(value > 0.0f)) {
    ui::ShowMessageAndWait(
        Text("Длина заготовки должна быть больше 0;"
             "The blank length must be above 0;"
             "D~lugo~s~c surowca musi by~c wi~eksza od 0"));
    return ui::MenuNext::kShowAgain;
  }
  model::TheOutputSettings().BlankLength = value;
  return Replanned();
}

ui::MenuNext SetBlankGap(unsigned char&) {
  const float value = ui::GetMenuValue(8);
  // A gap of 0 is accepted, so logs lie end to end. Negative values and NaN fail the negated >=
  // test.
  if (!(value >= 0.0f)) {
    ui::ShowMessageAndWait(
        Text("Зазор не может быть меньше 0;The gap cannot be below 0;"
             "Rzaz nie mo~ze by~c mniejszy od 0"));
    return ui::MenuNext::kShowAgain;
  }
  model::TheOutputSettings().BlankGap = value;
  return Replanned();
}

ui::MenuNext AskCourseRange(unsigned char&) {
  SheetState& state = TheSheetState();
  int status = 0;
  ui::EditValueInt(Text("Расчет для венцов (0-все) от ;Courses (0-all) from ;"
                        "Wie~nce (0-wszystkie) od "),
                   state.PlanFromCourse, status);
  // Cancelling the first prompt returns without touching the second bound or replanning.
  if (status == ui::kEntryCancelled) return ui::MenuNext::kShowAgain;
  ui::EditValueInt(Text("Расчет для венцов (0-все) до ;Courses (0-all) to ;"
                        "Wie~nce (0-wszystkie) do "),
                   state.PlanToCourse, status);
  // A from-bound of 0 clears the to-bound too, so that both read as "all". For example, from 0 to
  // 5 becomes 0 to 0. InPlannedCourses already plans every log when either bound is 0.
  if (state.PlanFromCourse == 0) state.PlanToCourse = 0;
  return Replanned();
}

// The output works on SheetScale; the plan keeps its own scale across it.
ui::MenuNext Output(unsigned char& key) {
  float& planScale = model::TheOutputSettings().PlanScale;
  // The output submenu edits the shared SheetScale. PlanScale is loaded into it first and read
  // back afterwards, so a scale changed in the submenu is kept as the plan's own.
  SheetScale() = planScale;
  PresetPlanPrinting();
  OutputSubmenu(MenuTitle(), SheetScale(), key);
  planScale = SheetScale();
  return ui::MenuNext::kTakeKey;
}

const CuttingPlanFigures& Figures() { return TheCuttingPlanFigures(); }

const ui::MenuTitle& Title() {
  // The title and rows are function-local statics, built and converted once, on the first call.
  static const ui::MenuTitle title{.fill = FillTitle};
  return title;
}

// Rows marked editable run their action on input. Rows with only a number lambda are read-only
// figures, read from the current plan and settings, so a replan shows through them.
const std::array<ui::MenuRow, 9>& Rows() {
  static const std::array<ui::MenuRow, 9> rows = {{
      {.key = '1',
       .text = Text("Длина заготовки;Blank length;D~l.Surowca"),
       .action = SetBlankLength,
       .number = [] { return model::TheOutputSettings().BlankLength; },
       .decimals = 1,
       .editable = true},
      {.key = '2', .action = AskCourseRange, .fill = FillCourseRange},
      {.key = '3', .text = Text("Вывод на принтер;Print/Export;Zapisz"), .action = Output},
      {.key = '4',
       .text = Text("Макс. длина бревна;Longest log;Maks. d~l. bali"),
       .number = [] { return Figures().MaxLogLength; },
       .decimals = 1},
      {.key = '5',
       .text = Text("Сумма длин бревен;Total of log lengths;Suma d~l. bali"),
       .number = [] { return Figures().PlannedLength; }},
      {.key = '6',
       .text = Text("Сумма длин заготовок;Total of blank lengths;Suma d~l.surowca"),
       .number =
           [] {
             // The total blank length is derived from the current BlankLength, as
             // CuttingPlanSummary does. For example, 14 blanks of 600 cm give 8400.
             return model::TheOutputSettings().BlankLength *
                    static_cast<float>(Figures().BlankCount);
           }},
      {.key = '7',
       .text = Text("Макс. длина в заготовке;Longest use of a blank;Maks. d~l.w surowcu"),
       .number = [] { return Figures().MaxBlankUse; },
       .decimals = 1},
      {.key = '8',
       .text = Text("Зазоры между бревнами в заготовке;Gap between logs in a blank;Gr. rzazu"),
       .action = SetBlankGap,
       .number = [] { return model::TheOutputSettings().BlankGap; },
       .decimals = 2,
       .editable = true},
      {.key = '9',
       .text = Text("Длинных бревен;Long logs;D~lugich bali"),
       .number = [] { return static_cast<float>(Figures().LongLogCount); }},
  }};
  return rows;
}

// This is passed to ComputeCuttingPlan as its abandon poll. A waiting Escape stops the packing
// after the current step.
bool EscapeWaiting() { return platform::TakeWaitingEscape(); }

}  // namespace

// One program-wide instance, created on first use, is shared by the menu rows, the drawing and the
// title.
CuttingPlanFigures& TheCuttingPlanFigures() {
  static CuttingPlanFigures figures;
  return figures;
}

// The returned reference points into the shared figures, so assigning through it changes the
// plan's BlankCount.
int& BlankCount() { return TheCuttingPlanFigures().BlankCount; }

CuttingPlanParameters CurrentPlanParameters() {
  const model::OutputSettings& settings = model::TheOutputSettings();
  const SheetState& state = TheSheetState();
  // The braced order follows the fields of CuttingPlanParameters: length, gap, from-course,
  // to-course.
  return {settings.BlankLength, settings.BlankGap, state.PlanFromCourse, state.PlanToCourse};
}

void ComputeProgramCuttingPlan() {
  // This call rewrites blankNumber on the project's logs as well as the shared figures.
  ComputeCuttingPlan(model::TheProject(), CurrentPlanParameters(), TheCuttingPlanFigures(),
                     EscapeWaiting);
}

void DrawProgramCuttingPlan() {
  // Only draws what the last computation left in the logs' blankNumbers; it never replans.
  DrawCuttingPlan(model::TheProject(), CurrentPlanParameters(), TheCuttingPlanFigures());
}

void EnterCuttingPlan() {
  // The picture hook is installed first. The plan is computed before SheetScale is set and before
  // the fits, so the drawing uses fresh blankNumbers at the plan's own scale.
  EnterSheetPicture(DrawProgramCuttingPlan);
  TheSheetState().currentWall = 1;
  ComputeProgramCuttingPlan();
  SheetScale() = model::TheOutputSettings().PlanScale;
  // The second fit draws the picture; the first one's drawing would only be
  // drawn over (for the capacity house a third of the entry's time).
  graphics::FitViewToExtents();
  graphics::FitView();
}

void CuttingPlanCommand(unsigned char& key) {
  EnterCuttingPlan();
  // key passes through RunMenu in both directions. LeaveSheetPicture runs only after the menu
  // returns.
  ui::RunMenu(Title(), Rows(), key);
  LeaveSheetPicture();
}

}  // namespace drawings
