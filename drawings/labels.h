// Names of axes, walls and logs as every sheet and table writes them: Y axes
// by their letters, X axes by their numbers, walls by the axes they stand on
// and logs by wall, course and piece. All texts are code page 866.
#pragma once

#include <string>

#include "model/project.h"

namespace drawings {

struct WallLabels {
  std::string shortLabel;  // А, 1 or А1
  std::string spanLabel;   // [А1-3], [1А-В] or [А1-Б3]
};

// Wall w named by its axes: on a Y axis (yFrom = yTo, tested first) by its
// letter, on an X axis by its number, a slanted wall by letter and number of
// its start node. A wall index outside 1 … nWalls gives "?" and "[?]".
WallLabels WallLabel(const model::Project& project, int w);

// Log i as wall-course-piece, for example А-5-2. A beam log (wall 0) is
// named by the beam letter and the beam's number, "Б7" with Russian texts and
// "B7" otherwise. An index outside 1 … nLogs gives "?".
std::string LogLabel(const model::Project& project, int i);

}  // namespace drawings
