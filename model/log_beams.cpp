// The beam logs: one log per floor beam, after all wall logs, running from the
// outer face of its start axis's wall to the outer face of its end axis's wall
// plus the overhangs.
#include <algorithm>

#include "model/geometry.h"
#include "model/log_generation.h"

namespace model {

void BuildBeamLogs(Project& project) {
  const ProjectSettings& settings = project.settings;
  const float h = settings.sectionWidth / 2.0f;
  const int nBeams = std::min(project.nBeams, kMaxBeams);
  for (int b = 1; b <= nBeams && project.nLogs < kMaxLogs; ++b) {
    const Beam& beam = project.beams[b];
    Log& log = project.logs[project.nLogs + 1];
    log.wall = 0;
    log.tier = 0;
    log.course = 0;
    log.pieceNumber = b;
    log.family = beam.direction;
    log.z = beam.height;
    log.courseHeight = settings.sectionHeight;
    log.sectionWidth = settings.sectionWidth;
    log.edgeHalf = 0;
    log.startEnd = 0;
    log.endEnd = 0;
    log.nBottomCuts = 0;
    log.nTopCuts = 0;
    log.nDowelHoles = 0;
    log.sameAs = 0;
    // Direction 1 spans Y axes; any other direction is taken as 2 and spans
    // X axes, whose axis numbers follow the Y axes.
    if (beam.direction == 1) {
      const WallAxis& a = YAxisAt(project, beam.axis1);
      const WallAxis& e = YAxisAt(project, beam.axis2);
      log.x = beam.fixedCoordinate;
      log.y = a.position + static_cast<float>(a.side) * h - h - beam.overhang1;
      const float end = e.position + static_cast<float>(e.side) * h + h + beam.overhang2;
      log.length = end - log.y;
      log.dirX = 0.0f;
      log.dirY = 1.0f;
    } else {
      const WallAxis& a = XAxisAt(project, beam.axis1 - project.nYAxes);
      const WallAxis& e = XAxisAt(project, beam.axis2 - project.nYAxes);
      log.y = beam.fixedCoordinate;
      log.x = a.position + static_cast<float>(a.side) * h - h - beam.overhang1;
      const float end = e.position + static_cast<float>(e.side) * h + h + beam.overhang2;
      log.length = end - log.x;
      log.dirX = 1.0f;
      log.dirY = 0.0f;
    }
    // Beam logs are kept whatever their length.
    ++project.nLogs;
  }
}

}  // namespace model
