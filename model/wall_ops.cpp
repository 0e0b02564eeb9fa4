// Making, initialising and copying walls; see wall_ops.h.
#include "model/wall_ops.h"

namespace model {

void InitWall(Project& project, int w) {
  const ProjectSettings& s = project.settings;
  Wall& wall = project.walls[w];
  wall.firstCourse = 1;
  wall.lastCourse = s.firstTierCourses;
  wall.sectionWidth = s.sectionWidth;
  wall.courseHeight = s.sectionHeight;
  wall.nOpenings = 0;
  wall.nDowels = 0;
  wall.nTiers = 1;
  Tier& tier = wall.tiers[1];
  tier.lowerCourse = 1;  // the first tier of a new wall always starts at course 1
  tier.upperCourse = s.firstTierCourses;
  tier.startProjection = s.endProjection;
  tier.startGableStep = 0.0f;
  tier.endProjectionAtEnd = s.endProjection;
  tier.endGableStep = 0.0f;
  tier.logEnds.fill(kEndPlain);
}

void MakeAxisWall(Project& project, int w, int family, int axis, int from, int to) {
  Wall& wall = project.walls[w];
  // Families 3 and 4 follow 1 and 2: X-family walls stand on an X axis and span Y axes.
  if (family == 1 || family == 3) {
    wall.xFrom = axis;
    wall.xTo = axis;
    wall.yFrom = from;
    wall.yTo = to;
  } else {
    wall.yFrom = axis;
    wall.yTo = axis;
    wall.xFrom = from;
    wall.xTo = to;
  }
  wall.wallCode = 0;
  wall.family = family;
  InitWall(project, w);
}

void MakeWall(Project& project, int w, int family, int xFrom, int xTo, int yFrom, int yTo) {
  Wall& wall = project.walls[w];
  wall.xFrom = xFrom;
  wall.xTo = xTo;
  wall.yFrom = yFrom;
  wall.yTo = yTo;
  wall.wallCode = 0;
  wall.family = family;
  InitWall(project, w);
}

void CopyWall(Project& project, int from, int to) {
  if (from == to) return;
  project.walls[to] = project.walls[from];
}

}  // namespace model
