// Steps of the cut pass that work on one log at a time: the cuts a wall log
// gets from its wall's openings, and the order of each side's cuts.
#pragma once

#include "model/project.h"

namespace model {

// Appends the opening cuts of a wall log: a top cut where an opening's sill
// lies within the log's height, a bottom cut where its top does. `wallStart`
// is the wall's start point projected on the wall's direction.
void AddOpeningCuts(const Project& project, Log& log, float wallStart);

// Sorts the bottom cuts by their near edge (position - |width| / 2) and the top
// cuts by position - width / 2, so an opening cut (negative width) in the top
// list sorts by its far edge.
void SortLogCuts(Log& log);

}  // namespace model
