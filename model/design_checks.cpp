// Design checks of openings and dowels; see design_checks.h.
#include "model/design_checks.h"

#include <algorithm>

#include "model/dowel_edits.h"
#include "model/geometry.h"
#include "model/log_inputs.h"
#include "model/opening_edits.h"

namespace model {

namespace {

// Heights are compared with a small tolerance, so that an opening or a dowel
// placed on a joint by the cursor's steps does not warn for a rounding.
constexpr float kTolerance = 0.01f;

bool IsLogSplit(const Opening& opening) { return opening.openingKind == kLogSplit; }

struct Span {
  float from = 0.0f;
  float to = 0.0f;
};

Span AlongWall(const Project& project, const Opening& opening) {
  const OpeningExtent extent = ExtentOf(project, opening);
  return {opening.offset, opening.offset + extent.width};
}

Span UpWall(const Project& project, const Opening& opening) {
  const OpeningExtent extent = ExtentOf(project, opening);
  return {opening.sillHeight, opening.sillHeight + extent.height};
}

bool Overlap(Span a, Span b) { return a.from < b.to - kTolerance && b.from < a.to - kTolerance; }

}  // namespace

WallHeights WallCourseHeights(const Project& project, int w) {
  const Wall& wall = project.walls[w];
  const float H = wall.courseHeight;
  const bool lower = IsLowerFamily(project, wall.family);
  const auto centre = [&](int course) {
    const float z = static_cast<float>(course - 1) * H;
    return lower ? z : z + H / 2.0f;
  };
  WallHeights heights;
  heights.bottom = centre(wall.firstCourse) - H / 2.0f;
  heights.top = centre(wall.lastCourse) + H / 2.0f;
  if (lower && project.settings.halfBottomLog == 1) heights.bottom = centre(wall.firstCourse);
  if (!lower && project.settings.halfTopLog == 1) heights.top = centre(wall.lastCourse);
  return heights;
}

int OpeningWarnings(const Project& project, int w, int k) {
  if (w < 1 || w > std::min(project.nWalls, kMaxWalls) || !IsOpening(project, w, k)) return 0;
  const Wall& wall = project.walls[w];
  const Opening& opening = wall.openings[k];
  int warnings = 0;
  const Span along = AlongWall(project, opening);
  const float length = WallGeometry(project, w).length;
  if (along.from < -kTolerance || along.to > length + kTolerance) warnings |= kOpeningPastWallEnds;
  if (IsLogSplit(opening)) return warnings;
  const Span up = UpWall(project, opening);
  if (up.to > WallCourseHeights(project, w).top + kTolerance) warnings |= kOpeningAboveWall;
  const int count = std::min(wall.nOpenings, kMaxOpenings);
  for (int other = 1; other <= count; ++other) {
    const Opening& next = wall.openings[other];
    if (other == k || IsLogSplit(next)) continue;
    if (Overlap(along, AlongWall(project, next)) && Overlap(up, UpWall(project, next))) {
      warnings |= kOpeningOverlaps;
      break;
    }
  }
  return warnings;
}

bool DowelOutsideCourses(const Project& project, int w, int k) {
  if (!IsDowel(project, DowelRef{w, k})) return false;
  const Dowel& dowel = project.walls[w].dowels[k];
  const WallHeights heights = WallCourseHeights(project, w);
  const float low = std::min(dowel.bottomHeight, dowel.topHeight);
  const float high = std::max(dowel.bottomHeight, dowel.topHeight);
  // A dowel may go on into what lies on the wall or under it (the default
  // house's reach 3 cm above the last course): half a course is allowed.
  const float reach = project.walls[w].courseHeight / 2.0f + kTolerance;
  return low < heights.bottom - reach || high > heights.top + reach;
}

}  // namespace model
