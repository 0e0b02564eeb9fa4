// The extent of a wall's development and the scale that fits it on a sheet.
#pragma once

#include "model/project.h"

namespace drawings {

// Along the wall (s, from the plan position's projection on the wall
// direction) and in height (z), centimetres.
struct DevelopmentExtentCm {
  float s1 = 0.0f;
  float z1 = 0.0f;
  float s2 = 0.0f;
  float z2 = 0.0f;
};

// From the wall's start (s1 = s2 = its start's projection, z1 = z2 = 0) over
// every log of the wall in log order: its start widens s1 or, failing that,
// its end widens s2; its height widens z1 or, failing that, z2. Then half the
// project's section height is added below and above, and z1 is never above 0.
// A wall without logs spans its axis length and the heights of its courses.
DevelopmentExtentCm DevelopmentExtent(const model::Project& project, int w);

// Sheet units per centimetre at which `extent` fits width × height:
// 1 / max(ds / width, dz / height); `scale` when that maximum is 0.
float FittedDevelopmentScale(const DevelopmentExtentCm& extent, float width, float height,
                             float scale);

// DevScale := the scale fitting the current wall's extent into width ×
// height (unchanged for an empty extent); then SheetScale := DevScale.
void FitDevelopmentScale(float width, float height);

}  // namespace drawings
