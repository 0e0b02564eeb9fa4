// Appending elements to the project's tables. Every addition goes through
// CheckRoom first: a full table refuses the element (Status::CapacityFull) and
// stays as it was; an addition to a wall that does not exist is Status::BadIndex.
#pragma once

#include <string_view>

#include "model/project.h"
#include "model/status.h"

namespace model {

// New X or Y axis at the end of its table, with the given position and side.
Status AddXAxis(Project& project, float position, int side = 0);
Status AddYAxis(Project& project, float position, int side = 0);

// New wall nWalls + 1, made with MakeAxisWall or MakeWall.
Status AddAxisWall(Project& project, int family, int axis, int from, int to);
Status AddWall(Project& project, int family, int xFrom, int xTo, int yFrom, int yTo);

// New tier, opening or dowel at the end of wall w's table.
Status AddTier(Project& project, int w, const Tier& tier);
Status AddOpening(Project& project, int w, const Opening& opening);
Status AddDowel(Project& project, int w, const Dowel& dowel);

Status AddBeam(Project& project, const Beam& beam);

// New opening type; the name (code page 866) is cut to 40 characters.
Status AddOpeningType(Project& project, float width, float height, std::string_view name);

// Stores a name in an opening type, cut to 40 characters.
void SetOpeningTypeName(OpeningType& type, std::string_view name);

}  // namespace model
