// Projects for the log generator's tests and benchmark: an empty project to
// fill by hand, generated projects of many shapes, and a house that fills the
// log table to its capacity.
#pragma once

#include <cstdint>

#include "model/project.h"

namespace kelmira::test_support {

// Rebuilds the project in place as a freshly constructed record (no axes,
// walls or beams; default settings).
void ClearProject(model::Project& project);

// The kinds of generated project; RandomProject picks one from the seed.
enum class ProjectStyle {
  Mixed,         // axis walls of families 1-4, slanted and zero-length walls
  CrossingGrid,  // one long wall crossed by many short ones: more than 32 notches a side
  NearParallel,  // slanted walls of different families crossing at tiny angles
  FarAway,       // a house placed tens of metres from the origin
  Crowded,       // many tiers and openings: the 5000-log capacity is reached
};

// A generated project (input half only; logs not computed). The same seed
// gives the same project.
void MakeRandomProject(model::Project& project, std::uint32_t seed, ProjectStyle style);
ProjectStyle StyleForSeed(std::uint32_t seed);

// A house of 5 x 5 rooms with slanted walls, openings of every kind, dowels
// and 160 beams whose logs fill the log table (5000 logs, the last beams left
// out).
void MakeCapacityProject(model::Project& project);

// Every input table at its capacity: 50 + 50 axes 100 cm apart, 100 walls,
// wall 1 (along X axis 1 over the whole grid) with 32 tiers, 200 log-split
// openings in its upper courses and 200 dowels, 18 opening types and 160
// beams. Its logs fill the log table, and the whole logs of wall 1's lower
// courses meet more crossing walls than a log side holds cuts.
void MakeFullTablesProject(model::Project& project);

}  // namespace kelmira::test_support
