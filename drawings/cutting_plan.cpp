// The cutting plan command; see cutting_plan.h.
#include "drawings/cutting_plan.h"

#include <string>

#include "drawings/cutting_plan_drawing.h"
#include "drawings/sheet_output.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "ui/code_pages.h"
#include "ui/language.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"
#include "ui/platform/window.h"

namespace drawings {

namespace {

constexpr int kItems = 9;

std::string Text(const char* utf8) { return ui::ToCp866(utf8); }

std::string MenuTitle(const CuttingPlanFigures& figures) {
  return figures.LongLogCount == 0
             ? Text("Заготовок бревен;Blanks;Element~ow bali")
             : Text("Заготовка короче бревна;Blank shorter than a log;P~o~lprodukt bala");
}

// Item 2 names the course range: "from" and "to" as plain integers.
std::string CourseRangeText(const SheetState& state) {
  const std::string from = std::to_string(state.PlanFromCourse);
  const std::string to = std::to_string(state.PlanToCourse);
  return Text("Расчет для венцов от ") + from + Text(" до ") + to + ";Courses from " + from +
         " to " + to + ";Wie~nce od " + from + " do " + to;
}

void SetItems(const std::string& title) {
  const model::OutputSettings& settings = model::TheOutputSettings();
  const CuttingPlanFigures& f = TheCuttingPlanFigures();
  const float shown = f.LongLogCount > 0 ? f.MaxLogLength : static_cast<float>(f.BlankCount);
  ui::SetMenuValueItem(0, title, shown, 4, 0);
  ui::SetMenuEditItem(1, Text("Длина заготовки;Blank length;D~l.Surowca"), settings.BlankLength, 4,
                      1);
  ui::SetMenuItem(2, CourseRangeText(TheSheetState()));
  ui::SetMenuItem(3, Text("Вывод на принтер;Print/Export;Zapisz"));
  ui::SetMenuValueItem(4, Text("Макс. длина бревна;Longest log;Maks. d~l. bali"), f.MaxLogLength, 4,
                       1);
  ui::SetMenuValueItem(5, Text("Сумма длин бревен;Total of log lengths;Suma d~l. bali"),
                       f.PlannedLength, 4, 0);
  ui::SetMenuValueItem(6, Text("Сумма длин заготовок;Total of blank lengths;Suma d~l.surowca"),
                       settings.BlankLength * static_cast<float>(f.BlankCount), 4, 0);
  ui::SetMenuValueItem(7,
                       Text("Макс. длина в заготовке;Longest use of a blank;"
                            "Maks. d~l.w surowcu"),
                       f.MaxBlankUse, 4, 1);
  ui::SetMenuEditItem(8,
                      Text("Зазоры между бревнами в заготовке;Gap between logs in a blank;"
                           "Gr. rzazu"),
                      settings.BlankGap, 4, 2);
  ui::SetMenuValueItem(9, Text("Длинных бревен;Long logs;D~lugich bali"),
                       static_cast<float>(f.LongLogCount), 4, 0);
}

void Replan() {
  ComputeProgramCuttingPlan();
  graphics::Redraw();
}

void SetBlankLength(float value) {
  if (!(value > 0.0f)) {
    ui::ShowMessageAndWait(
        Text("Длина заготовки должна быть больше 0;"
             "The blank length must be above 0;"
             "D~lugo~s~c surowca musi by~c wi~eksza od 0"));
    return;
  }
  model::TheOutputSettings().BlankLength = value;
  Replan();
}

void SetBlankGap(float value) {
  if (!(value >= 0.0f)) {
    ui::ShowMessageAndWait(
        Text("Зазор не может быть меньше 0;The gap cannot be below 0;"
             "Rzaz nie mo~ze by~c mniejszy od 0"));
    return;
  }
  model::TheOutputSettings().BlankGap = value;
  Replan();
}

void AskCourseRange() {
  SheetState& state = TheSheetState();
  int status = 0;
  ui::EditValueInt(Text("Расчет для венцов (0-все) от ;Courses (0-all) from ;"
                        "Wie~nce (0-wszystkie) od "),
                   state.PlanFromCourse, status);
  if (status == ui::kEntryCancelled) return;
  ui::EditValueInt(Text("Расчет для венцов (0-все) до ;Courses (0-all) to ;"
                        "Wie~nce (0-wszystkie) do "),
                   state.PlanToCourse, status);
  if (state.PlanFromCourse == 0) state.PlanToCourse = 0;
  Replan();
}

bool EscapeWaiting() { return platform::TakeWaitingEscape(); }

}  // namespace

CuttingPlanFigures& TheCuttingPlanFigures() {
  static CuttingPlanFigures figures;
  return figures;
}

int& BlankCount() { return TheCuttingPlanFigures().BlankCount; }

CuttingPlanParameters CurrentPlanParameters() {
  const model::OutputSettings& settings = model::TheOutputSettings();
  const SheetState& state = TheSheetState();
  return {settings.BlankLength, settings.BlankGap, state.PlanFromCourse, state.PlanToCourse};
}

void ComputeProgramCuttingPlan() {
  ComputeCuttingPlan(model::TheProject(), CurrentPlanParameters(), TheCuttingPlanFigures(),
                     EscapeWaiting);
}

void DrawProgramCuttingPlan() {
  DrawCuttingPlan(model::TheProject(), CurrentPlanParameters(), TheCuttingPlanFigures());
}

void CuttingPlanCommand(unsigned char& key) {
  model::OutputSettings& settings = model::TheOutputSettings();
  EnterSheetPicture(DrawProgramCuttingPlan);
  TheSheetState().currentWall = 1;
  ComputeProgramCuttingPlan();
  SheetScale() = settings.PlanScale;
  graphics::FitView();
  graphics::FitView();
  for (;;) {
    const std::string title = MenuTitle(TheCuttingPlanFigures());
    SetItems(title);
    ui::MenuSelect(kItems, key);
    switch (key) {
      case '1':
        SetBlankLength(ui::GetMenuValue(1));
        break;
      case '2':
        AskCourseRange();
        break;
      case '3':
        SheetScale() = settings.PlanScale;
        SheetOutput(title, SheetScale(), key);
        settings.PlanScale = SheetScale();
        break;
      case '4':
      case '5':
      case '6':
      case '7':
      case '9':
        break;
      case '8':
        SetBlankGap(ui::GetMenuValue(8));
        break;
      default:
        LeaveSheetPicture();
        return;
    }
  }
}

}  // namespace drawings
