// Switches of the house picture: which layers it draws, the one wall it may
// show alone, and the colour of logs outside the four wall families. The
// layer switches live in the output settings (the default project resets
// them), the shown wall beside the project.
#pragma once

#include "model/output_settings.h"
#include "model/project.h"

namespace drawings {

inline constexpr int kDefaultLogColour = 9;

struct HouseSettings {
  // Colour of logs whose family is not 1 to 4.
  int LogColour = kDefaultLogColour;
};

HouseSettings& TheHouseSettings();

// Back to the start values (tests).
void ResetHouseSettings();

// True when the picture shows wall w: every wall while no wall is shown
// alone, otherwise only that one.
bool IsShownWall(const model::Project& project, int w);

// True when log i belongs to a shown wall; beam logs (wall 0) only while all
// walls are shown.
bool IsShownLog(const model::Project& project, int i);

}  // namespace drawings
