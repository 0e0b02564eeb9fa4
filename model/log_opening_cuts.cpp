// Opening cuts: the notch a window or door leaves in the logs that run past it.
#include <algorithm>

#include "model/log_cut_steps.h"
#include "model/log_inputs.h"

namespace model {

// Positions are distances along the log's direction, so pi is the log's start projected on that
// axis and wallStart + offset is the opening's start; only an opening starting within [pi, end) is
// cut, and the cut sits at the opening's middle, measured from the log start.
void AddOpeningCuts(const Project& project, Log& log, float wallStart) {
  if (log.wall < 1 || log.wall > kMaxWalls) return;  // beam logs belong to no wall
  const Wall& wall = project.walls[log.wall];
  const float zb = log.z - log.courseHeight / 2.0f;
  const float zt = log.z + log.courseHeight / 2.0f;
  const float pi = log.x * log.dirX + log.y * log.dirY;
  const float end = pi + log.length;
  const int nOpenings = std::min(wall.nOpenings, kMaxOpenings);
  for (int o = 1; o <= nOpenings; ++o) {
    const Opening& opening = wall.openings[o];
    const OpeningSize size = OpeningSizeOf(project, opening);
    const float o1 = wallStart + opening.offset;
    if (!(pi <= o1 && o1 < end)) continue;
    Cut cut;
    cut.position = o1 - pi + size.width / 2.0f;
    cut.angle = 0.0f;
    cut.width = -size.width;
    cut.cutKind = kCutOpening;
    const float sill = opening.sillHeight;
    // When the sill lies strictly inside the band, a top cut reaches down to it: zb = 0, zt = 20,
    // sill = 12 gives depth 8. Cut lists are 1-based, and a full list drops the cut.
    if (zb < sill && sill < zt && log.nTopCuts < kMaxCuts) {
      cut.depth = zt - sill;
      log.topCuts[++log.nTopCuts] = cut;
    }
    const float top = sill + size.height;
    if (zb < top && top < zt && log.nBottomCuts < kMaxCuts) {
      cut.depth = top - zb;
      log.bottomCuts[++log.nBottomCuts] = cut;
    }
  }
}

}  // namespace model
