// The cutting plan as numbers: which logs are planned, the figures of all
// logs, and the greedy longest-first packing of the planned logs into blanks
// of one standard length, written into each log's blankNumber.
#pragma once

#include "model/project.h"

namespace drawings {

struct CuttingPlanParameters {
  float BlankLength = 600.0f;  // cm
  float BlankGap = 1.0f;       // cm left after every log in a blank
  int PlanFromCourse = 0;      // 0 in either bound: every log
  int PlanToCourse = 0;
};

struct CuttingPlanFigures {
  int BlankCount = 0;
  int LongLogCount = 0;        // logs longer than a blank, over all logs
  float MaxLogLength = 0.0f;   // over all logs
  float PlannedLength = 0.0f;  // sum over the planned logs
  float MaxBlankUse = 0.0f;    // longest blank: its logs and the gaps between them
};

// True when the user asked to abandon a long computation (a waiting Escape).
using AbandonPoll = bool (*)();

// True when log i lies in the course range (every log while either bound is 0).
bool InPlannedCourses(const model::Log& log, const CuttingPlanParameters& parameters);

// Selection: blankNumber 0 for every planned log, −1 for the others. Figures
// of all logs. Packing: blanks are opened one after the other, each filled by
// taking again and again the longest unplaced log that still fits (the first
// in log order among equal lengths); a log that does not fit any blank keeps
// 0. A log of zero or negative length (a beam can have one) goes into a
// blank like any other. After every step (a blank opened or a log placed)
// `abandon` (when given) is asked; true stops at once and leaves MaxBlankUse
// as it was. Returns false when abandoned.
bool ComputeCuttingPlan(model::Project& project, const CuttingPlanParameters& parameters,
                        CuttingPlanFigures& figures, AbandonPoll abandon);

// The logs plus the gaps between them of the fullest blank, 0 without blanks.
float MaxBlankUseOf(const model::Project& project, int blankCount, float gap);

}  // namespace drawings
