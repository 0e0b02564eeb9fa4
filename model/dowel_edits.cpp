// Dowel data operations; see dowel_edits.h.
#include "model/dowel_edits.h"

#include <algorithm>

#include "model/log_inputs.h"

namespace model {

// Projects the point onto the wall's direction from the frame's start point. With start (0, 0) and
// direction (1, 0), the point (3, 2) gives 3, and the sideways part is dropped.
float DowelOffsetAt(const Project& project, int w, float x, float y) {
  const WallFrame frame = LogWallFrame(project, w);
  return (x - frame.x1) * frame.dirX + (y - frame.y1) * frame.dirY;
}

Dowel DowelBetween(float offset, float z1, float z2) {
  return Dowel{offset, std::min(z1, z2), std::max(z1, z2)};
}

bool IsDowel(const Project& project, DowelRef dowel) {
  if (dowel.wall < 1 || dowel.wall > project.nWalls) return false;
  return dowel.index >= 1 && dowel.index <= project.walls[dowel.wall].nDowels;
}

Status RemoveDowel(Project& project, int w, int k) {
  if (!IsDowel(project, {w, k})) return Status::BadIndex;
  Wall& wall = project.walls[w];
  // Each later dowel moves down one slot. The old last slot keeps its copy but lies past the new
  // count.
  for (int i = k; i < wall.nDowels; ++i) wall.dowels[i] = wall.dowels[i + 1];
  --wall.nDowels;
  return Status::Ok;
}

DowelChoice ChooseDowelWall(const Project& project, int wall, DowelRef& dowel) {
  if (wall < 1 || project.nWalls < 1) return DowelChoice::kNoSuchWall;
  // Only the upper end is held here: with 3 walls a typed 7 picks wall 3, and a dowel index of 0
  // then becomes 1.
  wall = std::min(wall, project.nWalls);
  const int count = project.walls[wall].nDowels;
  if (count < 1) return DowelChoice::kWallWithoutDowels;
  dowel = {wall, std::clamp(dowel.index, 1, count)};
  return DowelChoice::kOk;
}

DowelChoice ChooseDowelIndex(const Project& project, int index, DowelRef& dowel) {
  if (dowel.wall < 1 || dowel.wall > project.nWalls) return DowelChoice::kNoSuchWall;
  const int count = project.walls[dowel.wall].nDowels;
  if (count < 1) return DowelChoice::kWallWithoutDowels;
  // Unlike the wall number, a dowel number below 1 is refused rather than raised to 1.
  if (index < 1) return DowelChoice::kNoSuchDowel;
  dowel.index = std::min(index, count);
  return DowelChoice::kOk;
}

}  // namespace model
