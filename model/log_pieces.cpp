// The wall logs: every course of every tier cut into pieces between the
// openings that cover it, with end shapes, gable steps and half logs.
#include <algorithm>

#include "model/log_generation.h"
#include "model/log_inputs.h"

namespace model {

namespace {

// Ascending offset; an exchange sort whose order for equal offsets users see
// as opening numbers, so it is kept as it is.
void SortOpeningsByOffset(Wall& wall) {
  const int n = std::min(wall.nOpenings, kMaxOpenings);
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (wall.openings[j].offset < wall.openings[i].offset) {
        std::swap(wall.openings[i], wall.openings[j]);
      }
    }
  }
}

// A wall without tiers keeps the course range it had.
void SetCourseRange(Wall& wall) {
  const int nTiers = std::min(wall.nTiers, kMaxTiers);
  if (nTiers < 1) return;
  int first = wall.tiers[1].lowerCourse;
  int last = wall.tiers[1].upperCourse;
  for (int t = 2; t <= nTiers; ++t) {
    first = std::min(first, wall.tiers[t].lowerCourse);
    last = std::max(last, wall.tiers[t].upperCourse);
  }
  wall.firstCourse = first;
  wall.lastCourse = last;
}

// What every log of one course shares.
struct Course {
  int wall = 0;
  int tier = 0;
  int course = 0;
  int family = 0;
  float dirX = 0.0f, dirY = 0.0f;
  float zc = 0.0f;
  float courseHeight = 0.0f;
  float sectionWidth = 0.0f;
  int edgeHalf = 0;
};

// Writes the fields of log nLogs + 1 without counting it yet; blankNumber
// belongs to the cutting plan and is left alone.
Log& NextLog(Project& project, const Course& course, int pieceNumber) {
  Log& log = project.logs[project.nLogs + 1];
  log.pieceNumber = pieceNumber;
  log.course = course.course;
  log.tier = course.tier;
  log.wall = course.wall;
  log.family = course.family;
  log.dirX = course.dirX;
  log.dirY = course.dirY;
  log.z = course.zc;
  log.courseHeight = course.courseHeight;
  log.sectionWidth = course.sectionWidth;
  log.edgeHalf = course.edgeHalf;
  log.nBottomCuts = 0;
  log.nTopCuts = 0;
  log.nDowelHoles = 0;
  log.sameAs = 0;
  return log;
}

// Counts the log just written unless its length is zero or negative.
void KeepUnlessEmpty(Project& project, const Log& log) {
  if (!(log.length <= 0.0f)) ++project.nLogs;
}

void AddCourseLogs(Project& project, int w, const WallFrame& frame, float lengthAlong, int t,
                   int c) {
  const ProjectSettings& settings = project.settings;
  const Wall& wall = project.walls[w];
  const Tier& tier = wall.tiers[t];
  const bool lowerFamily = IsLowerFamily(project, wall.family);
  const float h = wall.sectionWidth / 2.0f;
  const float H = wall.courseHeight;

  int S = tier.logEnds[kMiddleStart];
  int E = tier.logEnds[kMiddleEnd];
  if (c == tier.upperCourse) {
    S = tier.logEnds[kTopStart];
    E = tier.logEnds[kTopEnd];
  }
  if (c == tier.lowerCourse) {
    S = tier.logEnds[kBottomStart];
    E = tier.logEnds[kBottomEnd];
  }

  const bool halfBottom = lowerFamily && c == wall.firstCourse && settings.halfBottomLog == 1;
  const bool halfTop = !lowerFamily && c == wall.lastCourse && settings.halfTopLog == 1;
  float zc = static_cast<float>(c - 1LL) * H;
  if (!lowerFamily) zc = zc + H / 2.0f;
  // The band a course fills, for the opening tests only: a half log is cut
  // flat at its centre, and only the half it keeps has to fit the opening.
  float zb = zc - H / 2.0f;
  float zt = zb + H;
  if (halfBottom) zb = zc;
  if (halfTop) zt = zc;

  const float steps = static_cast<float>(static_cast<long long>(c) - tier.lowerCourse);
  const float ext = h + tier.startProjection + steps * tier.startGableStep;
  const float extEnd = h + tier.endProjectionAtEnd + steps * tier.endGableStep;
  // Positions along the course count from its origin, ext before the wall's
  // start point.
  const float sx = frame.x1 - ext * frame.dirX;
  const float sy = frame.y1 - ext * frame.dirY;

  Course course;
  course.wall = w;
  course.tier = t;
  course.course = c;
  course.family = wall.family;
  course.dirX = frame.dirX;
  course.dirY = frame.dirY;
  course.zc = zc;
  course.courseHeight = H;
  course.sectionWidth = wall.sectionWidth;
  course.edgeHalf = halfBottom ? 1 : (halfTop ? -1 : 0);

  float p = 0.0f;  // start of the current piece
  int k = 0;       // pieces numbered so far, dropped ones included
  int P = 0;       // shape of the end facing the previous opening
  const int nOpenings = std::min(wall.nOpenings, kMaxOpenings);
  for (int o = 1; o <= nOpenings; ++o) {
    const Opening& opening = wall.openings[o];
    const OpeningSize size = OpeningSizeOf(project, opening);
    const float sill = opening.sillHeight;
    const float top = sill + size.height;
    if (!(sill <= zb && zt <= top) || project.nLogs >= kMaxLogs) continue;

    ++k;
    Log& log = NextLog(project, course, k);
    const int Q = opening.openingKind > 0 ? kEndTypedOpening : kEndPlain;
    log.startEnd = k == 1 ? S : P;
    log.endEnd = Q;
    const float e = ext + opening.offset;
    log.x = sx + p * frame.dirX;
    log.y = sy + p * frame.dirY;
    log.length = e - p;
    p = e + size.width;
    P = Q;
    if (opening.openingKind <= 0) {
      const bool highest = zb >= top - H && zt <= top;
      const bool lowest = zb >= sill && zt <= sill + H;
      if (highest || lowest) {
        int shape = highest ? kEndShape2 : kEndShape1;
        if (opening.openingKind < 0) shape = kEndPlain;
        log.endEnd = shape;
        P = shape;
        // The steps of a figured opening's first and last course reach into it.
        log.length = log.length + size.step;
        p = p - size.step;
      }
    }
    KeepUnlessEmpty(project, log);
  }

  if (project.nLogs >= kMaxLogs) return;
  ++k;
  Log& log = NextLog(project, course, k);
  log.startEnd = k == 1 ? S : P;
  log.endEnd = E;
  log.x = sx + p * frame.dirX;
  log.y = sy + p * frame.dirY;
  log.length = ext + lengthAlong + extEnd - p;
  KeepUnlessEmpty(project, log);
}

}  // namespace

void BuildWallLogs(Project& project) {
  project.nLogs = 0;
  const int nWalls = std::min(project.nWalls, kMaxWalls);
  for (int w = 1; w <= nWalls; ++w) {
    Wall& wall = project.walls[w];
    SortOpeningsByOffset(wall);
    SetCourseRange(wall);
    // Once the table is full no course adds anything, but every wall still
    // gets its openings sorted and its course range.
    if (project.nLogs >= kMaxLogs) continue;
    const WallFrame frame = LogWallFrame(project, w);
    // L': the wall's length measured along the direction its logs run in.
    const float lengthAlong =
        (frame.x2 - frame.x1) * frame.dirX + (frame.y2 - frame.y1) * frame.dirY;
    const int nTiers = std::min(wall.nTiers, kMaxTiers);
    for (int t = 1; t <= nTiers && project.nLogs < kMaxLogs; ++t) {
      const Tier& tier = wall.tiers[t];
      for (long long c = tier.lowerCourse; c <= tier.upperCourse && project.nLogs < kMaxLogs; ++c) {
        AddCourseLogs(project, w, frame, lengthAlong, t, static_cast<int>(c));
      }
    }
  }
}

}  // namespace model
