// Settings of the pictures and the cursor that live for the run beside the
// project: the house drawing's switches, the sheet scales, the blank sizes of
// the cutting plan and the cursor steps. The default project sets them; the
// drawing, table, cutting-plan and cursor code reads and changes them.
#pragma once

#include "model/project.h"

namespace model {

struct OutputSettings {
  // House drawing switches.
  int LogMode = 2;  // 0 … 2
  int ShowAxes = 1;
  int ShowWalls = 1;
  int ShowOpenings = 1;
  // Sheet scales: paper millimetres per model centimetre.
  float SheetScale = 0.2f;
  float TableScale = 0.2f;
  float DevScale = 0.4f;
  float PlanScale = 0.2f;
  // Raw blanks of the cutting plan, cm.
  float BlankLength = 600.0f;
  float BlankGap = 1.0f;
  // Price of a cubic metre of timber for the cut list's material order; 0
  // writes no cost. A setting of the program, not of the project: the project
  // file neither holds nor changes it.
  float PricePerCubicMetre = 0.0f;
  // Cursor steps handed to the cursor: along the plan and in height, cm.
  float horizontalCursorStep = 10.0f;
  float verticalCursorStep = 14.0f;
};

// The program's one set of output settings.
OutputSettings& TheOutputSettings();

// The cursor steps after a project is loaded or built: 10 cm along the plan,
// the section height upwards.
void SetCursorStepsFor(OutputSettings& settings, const Project& project);

}  // namespace model
