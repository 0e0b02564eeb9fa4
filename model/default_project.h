// The default project: the small house every run starts with, before any
// project file is read.
#pragma once

#include "model/output_settings.h"
#include "model/project.h"

namespace model {

// Builds the default project in place (settings, a 2 × 2 axis grid, four walls
// with three openings, two dowels and two beams, three opening types with
// Russian names), computes its logs and sets the output settings to their
// defaults.
void NewProject(Project& project, OutputSettings& output);

// The same on the program's output settings.
void NewProject(Project& project);

}  // namespace model
