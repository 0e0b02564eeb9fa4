// Changes to walls and their tiers that keep the tables consistent: removing
// a wall, appending and removing tiers, and stepping a log-end code.
#pragma once

#include "model/project.h"
#include "model/status.h"

namespace model {

// Removes wall w: every later wall moves down one index with all its tiers,
// openings and dowels. A wall shown alone follows its wall (and the picture
// shows all walls again when the shown wall itself goes). BadIndex for a wall
// outside 1 … nWalls.
Status RemoveWall(Project& project, int w);

// Appends tier nTiers + 1 to wall w: one course just above the previous
// tier's upper course (course 1 for a wall without tiers), both projections
// the project's end projection, no gable steps, plain ends. CapacityFull at
// 32 tiers; BadIndex for a wall that does not exist.
Status AppendTier(Project& project, int w);

// Removes tier k of wall w; the tiers above it move down one place. BadIndex
// for k outside 1 … nTiers (also for the wall's last remaining tier: a wall
// keeps at least one tier, see IsLastTier).
Status RemoveTier(Project& project, int w, int k);

// True when tier k is the only tier of wall w.
bool IsLastTier(const Project& project, int w, int k);

// The next log-end code of the cycle 0 → 1 → 2 → 0; a code outside 0 … 2
// becomes 0.
constexpr int NextLogEndCode(int code) { return code >= 0 && code < 2 ? code + 1 : 0; }

// The next wall-binding side of the cycle 0 → 1 → −1 → 0.
constexpr int NextAxisSide(int side) { return side == 0 ? 1 : (side == 1 ? -1 : 0); }

}  // namespace model
