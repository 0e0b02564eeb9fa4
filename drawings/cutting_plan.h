// The cutting plan command: the logs packed into raw blanks of one standard
// length, its figures in the menu, the blank length, the saw gap and the
// course range to plan, and the plan drawn as the current picture.
#pragma once

#include "drawings/cutting_plan_packing.h"

namespace drawings {

// In/out key: the key that opened the command; on return the key that left it.
void CuttingPlanCommand(unsigned char& key);

// The figures of the last plan computed (the main menu shows its blanks).
CuttingPlanFigures& TheCuttingPlanFigures();

// Number of blanks of the last cutting plan.
int& BlankCount();

// The program's plan parameters: blank length and gap from the output
// settings, the course range from the sheet state.
CuttingPlanParameters CurrentPlanParameters();

// ComputeCuttingPlan over the program's project with its parameters; Escape
// waiting in the key stream abandons it.
void ComputeProgramCuttingPlan();

// The picture hook: DrawCuttingPlan of the program's project and last plan.
void DrawProgramCuttingPlan();

// The command's entry up to its first picture: the plan computed anew and
// drawn in the plan view, fitted twice.
void EnterCuttingPlan();

}  // namespace drawings
