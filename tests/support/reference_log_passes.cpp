// All-pairs cut and grouping passes; see reference_log_passes.h. Written
// straight from the description, sharing nothing with the program's passes
// but the project record, the wall frame and the opening sizes.
#include "support/reference_log_passes.h"

#include <cmath>
#include <utility>

#include "model/geometry.h"
#include "model/log_generation.h"
#include "model/log_inputs.h"

namespace kelmira::test_support {

namespace {

using model::Cut;
using model::Log;
using model::Project;

// Returns the signed crossing angle in degrees, in the range (-180, 180]. a is the dot product and
// b the cross product of the two directions, and t is atan(a / b) moved into its quadrant. For
// example, li = (1, 0) and lj = (0, 1) give a = 0, b = 1 and t = 0, so a square crossing comes out
// as 0.
float ReferenceAngle(const Log& li, const Log& lj) {
  float ex = lj.dirX, ey = lj.dirY;
  // Reverses lj's direction when the product of li.dirY and lj.dirX is positive, so the angle is
  // measured against one fixed sense of lj.
  if (li.dirY * lj.dirX > 0.0f) {
    ex = -lj.dirX;
    ey = -lj.dirY;
  }
  const float a = li.dirX * ex + li.dirY * ey;
  const float b = ey * li.dirX - li.dirY * ex;
  const float pi = 3.14159265f;
  float t;
  // When b is zero the directions are parallel and a / b cannot be taken, so the result is fixed
  // at 90 or 270 degrees before the conversion to degrees.
  if (b == 0.0f && a > 0.0f) {
    t = pi / 2.0f;
  } else if (b == 0.0f) {
    t = 3.0f * (pi / 2.0f);
  } else {
    t = std::atan(a / b);
    if (b < 0.0f) t = t + pi;                     // second and third quadrants
    if (b > 0.0f && t < 0.0f) t = t + 2.0f * pi;  // fourth quadrant
  }
  float angle = t * 57.295779f;
  if (angle > 180.0f) angle = angle - 360.0f;
  return angle == 0.0f ? 0.0f : angle;  // a square crossing is 0, never -0
}

// The cut tables are 1-based, so n is incremented first and the first cut lands at index 1.
void Append(base::Table<Cut, model::kMaxCuts>& cuts, int& n, const Cut& cut) { cuts[++n] = cut; }

}  // namespace

// Tries each log against every log of another family and adds notches, then adds the opening cuts
// of its wall, then sorts both lists. Notch mode 0 notches both sides a quarter course deep. A
// positive mode notches the bottom only, and a negative mode the top only, each half a course
// deep.
void ReferenceCutLogs(Project& project) {
  const int mode = project.settings.notchMode;
  for (int i = 1; i <= project.nLogs; ++i) {
    Log& li = project.logs[i];
    // Each log's line is written as -x * dirY + y * dirX = c, and ci is that constant for li.
    const float ci = li.y * li.dirX - li.x * li.dirY;
    li.nBottomCuts = 0;
    li.nTopCuts = 0;
    for (int j = 1; j <= project.nLogs; ++j) {
      const Log& lj = project.logs[j];
      if (lj.family == li.family) continue;
      const float d = li.dirY * lj.dirX - lj.dirY * li.dirX;
      // Logs whose directions cross at a near-zero angle are skipped before the intersection is
      // solved.
      if (std::fabs(d) <= 0.001f) continue;
      const float cj = lj.y * lj.dirX - lj.x * lj.dirY;
      // -x * dirY + y * dirX = c for both lines.
      const float a1 = -li.dirY, b1 = li.dirX;
      const float a2 = -lj.dirY, b2 = lj.dirX;
      const float det = a1 * b2 - a2 * b1;
      if (std::fabs(det) <= 1e-8f) continue;
      // Cramer's rule gives the crossing point. si and sj are its positions along each log,
      // projected onto that log's direction from the log's start.
      const float px = (ci * b2 - cj * b1) / det;
      const float py = (a1 * cj - a2 * ci) / det;
      const float si = (px - li.x) * li.dirX + (py - li.y) * li.dirY;
      const float sj = (px - lj.x) * lj.dirX + (py - lj.y) * lj.dirY;
      const float angle = ReferenceAngle(li, lj);
      // The crossing must lie within both logs, and each end counts as within.
      const bool onBoth = 0.0f <= si && si <= li.length && 0.0f <= sj && sj <= lj.length;
      Cut cut;
      cut.position = si;
      cut.angle = angle;
      cut.width = lj.sectionWidth;
      cut.cutKind = 0;
      cut.depth = mode == 0 ? li.courseHeight / 4.0f : li.courseHeight / 2.0f;
      // A bottom notch is added when lj sits lower and li's centre is at most half of lj's course
      // above it. With course 20, lj.z = 100 and li.z = 110, the test 100 < 110 <= 110 holds. Once
      // a side holds 32 cuts, further cuts are dropped.
      if (mode >= 0 && lj.z < li.z && li.z <= lj.z + lj.courseHeight / 2.0f && onBoth &&
          li.nBottomCuts < 32) {
        Append(li.bottomCuts, li.nBottomCuts, cut);
      }
      if (mode <= 0 && lj.z > li.z && li.z >= lj.z - lj.courseHeight / 2.0f && onBoth &&
          li.nTopCuts < 32) {
        Append(li.topCuts, li.nTopCuts, cut);
      }
    }
    // Only logs that belong to a wall get opening cuts. zb and zt are the log's lower and upper
    // faces.
    if (li.wall > 0) {
      const model::Wall& wall = project.walls[li.wall];
      const model::WallFrame frame = model::LogWallFrame(project, li.wall);
      const float zb = li.z - li.courseHeight / 2.0f;
      const float zt = li.z + li.courseHeight / 2.0f;
      // The wall start and the log start are both projected onto a direction, so an opening's
      // offset can be compared with the log's extent on one axis.
      const float o0 = frame.x1 * frame.dirX + frame.y1 * frame.dirY;
      const float pi = li.x * li.dirX + li.y * li.dirY;
      for (int o = 1; o <= wall.nOpenings; ++o) {
        const model::Opening& opening = wall.openings[o];
        const model::OpeningSize size = model::OpeningSizeOf(project, opening);
        const float o1 = o0 + opening.offset;
        // The opening's start must fall in [pi, pi + length). An opening that starts on an earlier
        // log does not cut this one.
        if (!(pi <= o1 && o1 < pi + li.length)) continue;
        Cut cut;
        // The cut is centred on the opening, has angle 0 and cut kind 1, and stores the width
        // negated.
        cut.position = o1 - pi + size.width / 2.0f;
        cut.angle = 0.0f;
        cut.width = -size.width;
        cut.cutKind = 1;
        // A sill inside the log's height cuts the log from the top. With zb = 100, zt = 120 and
        // sill 112, the depth is 8.
        if (zb < opening.sillHeight && opening.sillHeight < zt && li.nTopCuts < 32) {
          cut.depth = zt - opening.sillHeight;
          Append(li.topCuts, li.nTopCuts, cut);
        }
        // The opening's head (sill plus height) inside the log cuts it from the bottom, with depth
        // measured up from zb.
        if (zb < opening.sillHeight + size.height && opening.sillHeight + size.height < zt &&
            li.nBottomCuts < 32) {
          cut.depth = opening.sillHeight + size.height - zb;
          Append(li.bottomCuts, li.nBottomCuts, cut);
        }
      }
    }
    // Exchange sort by left edge (position minus half the absolute width). Equal keys are not
    // swapped.
    for (int k1 = 1; k1 <= li.nBottomCuts; ++k1) {
      for (int k2 = k1; k2 <= li.nBottomCuts; ++k2) {
        const Cut& c1 = li.bottomCuts[k1];
        const Cut& c2 = li.bottomCuts[k2];
        if (c2.position - std::fabs(c2.width) / 2.0f < c1.position - std::fabs(c1.width) / 2.0f) {
          std::swap(li.bottomCuts[k1], li.bottomCuts[k2]);
        }
      }
    }
    // The top list is keyed with the signed width, so a negated opening width moves that cut's key
    // to position + |width| / 2.
    for (int k1 = 1; k1 <= li.nTopCuts; ++k1) {
      for (int k2 = k1; k2 <= li.nTopCuts; ++k2) {
        const Cut& c1 = li.topCuts[k1];
        const Cut& c2 = li.topCuts[k2];
        if (c2.position - c2.width / 2.0f < c1.position - c1.width / 2.0f) {
          std::swap(li.topCuts[k1], li.topCuts[k2]);
        }
      }
    }
  }
}

// The first log of each group gets the group's size, and every later identical log gets minus the
// first's index. If logs 2, 5 and 7 match, log 2 gets 3 and logs 5 and 7 get -2.
void ReferenceGroupIdenticalLogs(Project& project) {
  // Clearing every mark first keeps marks from an earlier run from skipping logs.
  for (int i = 1; i <= project.nLogs; ++i) project.logs[i].sameAs = 0;
  for (int i = 1; i <= project.nLogs; ++i) {
    if (project.logs[i].sameAs != 0) continue;
    int count = 1;
    for (int j = i + 1; j <= project.nLogs; ++j) {
      if (model::SameLogs(project.logs[i], project.logs[j])) {
        ++count;
        project.logs[j].sameAs = -i;
      }
    }
    project.logs[i].sameAs = count;
  }
}

// Cutting needs every wall and beam log to exist, and grouping runs last so it compares the logs
// after all other passes.
void ReferenceGenerateLogs(Project& project) {
  model::BuildWallLogs(project);
  model::BuildBeamLogs(project);
  ReferenceCutLogs(project);
  model::DrillDowelHoles(project);
  ReferenceGroupIdenticalLogs(project);
}

}  // namespace kelmira::test_support
