// State the sheet commands (wall developments, log tables, cutting plan)
// keep for the whole run: the project-wide current wall, the development's
// place in the wall order, the log tables' sheet count and designation
// switch, the course range of the cutting plan, and the height of dimension
// texts.
#pragma once

#include "drawings/sheet_scale.h"

namespace drawings {

struct SheetState {
  // The current wall, shared by the developments and the log tables.
  int currentWall = 0;
  // Place of the current wall in the development order, 1 … nWalls.
  int developmentPosition = 1;
  // Sheets of the last log-table drawing pass.
  int SheetCount = 1;
  // 1: every sketch of the log tables also carries the log's caption.
  int DesignationSwitch = 0;
  // Courses the cutting plan covers; 0 in either means every log.
  int PlanFromCourse = 0;
  int PlanToCourse = 0;
  // Height of dimension texts, drawing units (DimTextHeight).
  float DimTextHeight = kDefaultDimTextHeight;
};

SheetState& TheSheetState();

// Back to the start values (tests).
void ResetSheetState();

}  // namespace drawings
