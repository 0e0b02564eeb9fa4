// Appending elements to the project's tables; see table_additions.h.
#include "model/table_additions.h"

#include <algorithm>

#include "model/wall_ops.h"

namespace model {

namespace {

// Valid walls are 1 … nWalls; entries beyond the count are not walls.
bool WallExists(const Project& project, int w) { return w >= 1 && w <= project.nWalls; }

}  // namespace

Status AddXAxis(Project& project, float position, int side) {
  // The room check comes first, so a full table is left unchanged.
  if (const Status s = CheckRoom(project.nXAxes, kMaxXAxes); s != Status::Ok) return s;
  // The count is raised before indexing, so with 3 axes the new one goes to slot 4 of the 1-based
  // table.
  project.xAxes[++project.nXAxes] = WallAxis{position, side};
  return Status::Ok;
}

Status AddYAxis(Project& project, float position, int side) {
  if (const Status s = CheckRoom(project.nYAxes, kMaxYAxes); s != Status::Ok) return s;
  project.yAxes[++project.nYAxes] = WallAxis{position, side};
  return Status::Ok;
}

Status AddAxisWall(Project& project, int family, int axis, int from, int to) {
  if (const Status s = CheckRoom(project.nWalls, kMaxWalls); s != Status::Ok) return s;
  // The wall is built in slot nWalls + 1 and counted only afterwards. With 3 walls it builds wall
  // 4, then sets nWalls to 4.
  MakeAxisWall(project, project.nWalls + 1, family, axis, from, to);
  ++project.nWalls;
  return Status::Ok;
}

Status AddWall(Project& project, int family, int xFrom, int xTo, int yFrom, int yTo) {
  if (const Status s = CheckRoom(project.nWalls, kMaxWalls); s != Status::Ok) return s;
  MakeWall(project, project.nWalls + 1, family, xFrom, xTo, yFrom, yTo);
  ++project.nWalls;
  return Status::Ok;
}

Status AddTier(Project& project, int w, const Tier& tier) {
  // A wall number outside 1 … nWalls is refused with BadIndex before the room check.
  if (!WallExists(project, w)) return Status::BadIndex;
  Wall& wall = project.walls[w];
  if (const Status s = CheckRoom(wall.nTiers, kMaxTiers); s != Status::Ok) return s;
  wall.tiers[++wall.nTiers] = tier;
  return Status::Ok;
}

Status AddOpening(Project& project, int w, const Opening& opening) {
  if (!WallExists(project, w)) return Status::BadIndex;
  Wall& wall = project.walls[w];
  if (const Status s = CheckRoom(wall.nOpenings, kMaxOpenings); s != Status::Ok) return s;
  wall.openings[++wall.nOpenings] = opening;
  return Status::Ok;
}

Status AddDowel(Project& project, int w, const Dowel& dowel) {
  if (!WallExists(project, w)) return Status::BadIndex;
  Wall& wall = project.walls[w];
  if (const Status s = CheckRoom(wall.nDowels, kMaxDowels); s != Status::Ok) return s;
  wall.dowels[++wall.nDowels] = dowel;
  return Status::Ok;
}

Status AddBeam(Project& project, const Beam& beam) {
  if (const Status s = CheckRoom(project.nBeams, kMaxBeams); s != Status::Ok) return s;
  project.beams[++project.nBeams] = beam;
  return Status::Ok;
}

Status AddOpeningType(Project& project, float width, float height, std::string_view name) {
  if (const Status s = CheckRoom(project.nOpeningTypes, kMaxOpeningTypes); s != Status::Ok) {
    return s;
  }
  OpeningType& type = project.openingTypes[++project.nOpeningTypes];
  type.width = width;
  type.height = height;
  SetOpeningTypeName(type, name);
  return Status::Ok;
}

void SetOpeningTypeName(OpeningType& type, std::string_view name) {
  // Names longer than kOpeningTypeNameLength bytes are cut to that many bytes.
  const std::size_t n = std::min<std::size_t>(name.size(), kOpeningTypeNameLength);
  // Clearing first leaves no bytes of an older, longer name. A name that fills the array keeps no
  // terminating zero.
  type.name.fill('\0');
  std::copy_n(name.begin(), n, type.name.begin());
}

}  // namespace model
