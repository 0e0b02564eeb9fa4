// Dowel holes: each wall log gets a hole for every dowel of its wall that
// passes through it, measured from the log's start.
#include <algorithm>
#include <vector>

#include "model/log_generation.h"
#include "model/log_inputs.h"

namespace model {

void DrillDowelHoles(Project& project) {
  const int nWalls = std::min(project.nWalls, kMaxWalls);
  std::vector<WallFrame> frames(static_cast<std::size_t>(nWalls) + 1);
  for (int w = 1; w <= nWalls; ++w) frames[static_cast<std::size_t>(w)] = LogWallFrame(project, w);

  for (int i = 1; i <= project.nLogs; ++i) {
    Log& log = project.logs[i];
    log.nDowelHoles = 0;
    if (log.wall < 1 || log.wall > nWalls) continue;  // beam logs get none
    const Wall& wall = project.walls[log.wall];
    const WallFrame& frame = frames[static_cast<std::size_t>(log.wall)];
    const float pi = log.x * frame.dirX + log.y * frame.dirY;
    const float o0 = frame.x1 * frame.dirX + frame.y1 * frame.dirY;
    const float end = pi + log.length;
    const int nDowels = std::min(wall.nDowels, kMaxDowels);
    for (int d = 1; d <= nDowels && log.nDowelHoles < kMaxDowelHoles; ++d) {
      const Dowel& dowel = wall.dowels[d];
      if (!(dowel.bottomHeight <= log.z && log.z <= dowel.topHeight)) continue;
      const float at = o0 + dowel.offset;
      if (!(pi <= at && at <= end)) continue;
      log.dowelHoles[++log.nDowelHoles] = at - pi;
    }
  }
}

}  // namespace model
