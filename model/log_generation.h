// Log generation: turns the input half of the project into its table of logs.
#pragma once

#include "model/project.h"

namespace model {

// Recomputes every log of the project from its walls, openings, dowels and
// beams; also sorts each wall's openings by offset and sets its course range.
void GenerateLogs(Project& project);

}  // namespace model
