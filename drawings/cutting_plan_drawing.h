// The cutting plan as a picture: one row per blank with the logs it yields
// laid end to end, then the logs longer than a blank, on pages laid one
// below the other, with the summary of blanks, volumes and waste on top.
#pragma once

#include <string>

#include "drawings/cutting_plan_packing.h"
#include "model/project.h"

namespace drawings {

// The summary lines of the first page in the current language (code page
// 866); the second is empty where the language has none.
struct PlanSummary {
  std::string first;
  std::string second;
};
PlanSummary CuttingPlanSummary(const model::Project& project,
                               const CuttingPlanParameters& parameters,
                               const CuttingPlanFigures& figures);

// Draws the plan of the logs' blankNumbers at SheetScale: the window frame,
// the first page's blank-end line and rule, every blank's row, a row for
// every long log in the course range, the summary.
void DrawCuttingPlan(const model::Project& project, const CuttingPlanParameters& parameters,
                     const CuttingPlanFigures& figures);

}  // namespace drawings
