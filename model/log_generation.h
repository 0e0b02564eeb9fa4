// Log generation: turns the input half of the project into its table of logs.
#pragma once

#include "model/project.h"

namespace model {

// Recomputes every log of the project from its walls, openings, dowels and
// beams; also sorts each wall's openings by offset and sets its course range.
void GenerateLogs(Project& project);

// The five steps of GenerateLogs, in the order it runs them. Each works on the
// logs the steps before it left, so the cut and grouping steps can be run
// (and compared) on the same logs.

// Clears the log table and adds the logs of every wall: the pieces of each
// course between its openings, with their end shapes. Sorts each wall's
// openings by offset and sets its firstCourse and lastCourse.
void BuildWallLogs(Project& project);

// Adds one log per beam after the wall logs.
void BuildBeamLogs(Project& project);

// Gives every log its corner notches and opening cuts, each side sorted along
// the log.
void CutLogs(Project& project);

// Gives every wall log the holes of its wall's dowels.
void DrillDowelHoles(Project& project);

// Groups identical logs (sameAs).
void GroupIdenticalLogs(Project& project);

}  // namespace model
