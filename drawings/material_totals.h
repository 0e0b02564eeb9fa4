// Material totals of the log tables: how many logs a wall (or the beams)
// takes, their running metres, and the squared and round timber volumes,
// with the two totals lines each sheet group ends with.
#pragma once

#include <string>

#include "model/project.h"

namespace drawings {

// Every log of one group, identical ones counted one by one.
struct GroupTotals {
  int count = 0;
  float sum = 0.0f;  // cm
};

// Logs whose wall is `wall` (0: the beams' logs), in log order.
GroupTotals GroupTotalsOf(const model::Project& project, int wall);

struct MaterialVolumes {
  float L = 0.0f;   // running metres
  float Vs = 0.0f;  // squared timber, m³
  float Vr = 0.0f;  // round timber, m³ (the section width as diameter)
};

// From the project's section sizes, not the walls' own: L = sum / 100,
// Vs = L × height × width / 10000, Vr = 0.785 × L × width² / 10000.
MaterialVolumes VolumesOf(const GroupTotals& totals, const model::ProjectSettings& settings);

// First totals line of a wall (its short label) or of the beams, in the
// current language, code page 866.
std::string TotalsHeading(bool beams, const std::string& shortLabel);

// Second totals line: count, running metres and volumes in the current
// language (the Polish line carries no round volume), code page 866.
std::string TotalsLine(bool beams, const GroupTotals& totals, const MaterialVolumes& volumes);

}  // namespace drawings
