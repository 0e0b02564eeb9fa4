// Removing walls, appending and removing tiers; see wall_edits.h.
#include "model/wall_edits.h"

#include "model/wall_ops.h"

namespace model {

Status RemoveWall(Project& project, int w) {
  if (w < 1 || w > project.nWalls) return Status::BadIndex;
  // CopyWall shifts walls w+1 … nWalls down one slot and overwrites wall w; the last slot keeps a
  // stale copy beyond the new count.
  for (int k = w + 1; k <= project.nWalls; ++k) CopyWall(project, k, k - 1);
  --project.nWalls;
  // With wall 4 shown, removing wall 2 shows it as wall 3; removing wall 4 itself resets the index
  // to 0.
  if (project.shownWall == w) {
    project.shownWall = 0;
  } else if (project.shownWall > w) {
    --project.shownWall;
  }
  return Status::Ok;
}

Status AppendTier(Project& project, int w) {
  if (w < 1 || w > project.nWalls) return Status::BadIndex;
  Wall& wall = project.walls[w];
  // CheckRoom runs before anything changes, so a full wall is left untouched.
  if (const Status room = CheckRoom(wall.nTiers, kMaxTiers); room != Status::Ok) return room;
  // If the top tier ends at course 10, the new one-course tier gets course 11.
  const int lower = wall.nTiers > 0 ? wall.tiers[wall.nTiers].upperCourse + 1 : 1;
  Tier tier;
  tier.lowerCourse = lower;
  tier.upperCourse = lower;
  tier.startProjection = project.settings.endProjection;
  tier.endProjectionAtEnd = project.settings.endProjection;
  tier.startGableStep = 0.0f;
  tier.endGableStep = 0.0f;
  tier.logEnds = {};
  ++wall.nTiers;
  wall.tiers[wall.nTiers] = tier;
  return Status::Ok;
}

bool IsLastTier(const Project& project, int w, int k) {
  return project.walls[w].nTiers == 1 && k == 1;
}

Status RemoveTier(Project& project, int w, int k) {
  if (w < 1 || w > project.nWalls) return Status::BadIndex;
  Wall& wall = project.walls[w];
  if (k < 1 || k > wall.nTiers || IsLastTier(project, w, k)) return Status::BadIndex;
  // Tiers above k slide down one place and overwrite tier k.
  for (int i = k; i < wall.nTiers; ++i) wall.tiers[i] = wall.tiers[i + 1];
  --wall.nTiers;
  return Status::Ok;
}

}  // namespace model
