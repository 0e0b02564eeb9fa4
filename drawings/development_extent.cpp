// Development extent and fitted scale; see development_extent.h.
#include "drawings/development_extent.h"

#include <algorithm>

#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "model/design_checks.h"
#include "model/geometry.h"
#include "model/output_settings.h"

namespace drawings {

DevelopmentExtentCm DevelopmentExtent(const model::Project& project, int w) {
  DevelopmentExtentCm e;
  // A wall number out of range gives the all-zero extent. FittedDevelopmentScale then keeps the
  // given scale.
  if (w < 1 || w > std::min(project.nWalls, model::kMaxWalls)) return e;
  const model::WallFrame frame = model::WallGeometry(project, w);
  // s0 is the wall start projected on the wall direction, the same coordinate that each log's s
  // uses.
  const float s0 = frame.x1 * frame.dirX + frame.y1 * frame.dirY;
  e.s1 = e.s2 = s0;
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  bool anyLog = false;
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    if (log.wall != w) continue;
    anyLog = true;
    const float s = log.x * frame.dirX + log.y * frame.dirY;
    if (s < e.s1) {
      e.s1 = s;
    } else if (s + log.length > e.s2) {
      e.s2 = s + log.length;
    }
    if (log.z < e.z1) {
      e.z1 = log.z;
    } else if (log.z > e.z2) {
      e.z2 = log.z;
    }
  }
  if (!anyLog) {
    // A wall without logs (none generated yet, or all cut away) is laid out
    // by its axis length and its courses, as its logs would stand.
    const model::WallHeights heights = model::WallCourseHeights(project, w);
    e.s2 = s0 + frame.length;
    // The lower bound is never above 0, even when the lowest course starts higher.
    e.z1 = std::min(heights.bottom, 0.0f);
    e.z2 = heights.top;
    return e;
  }
  const float half = project.settings.sectionHeight / 2.0f;
  // Half a section height is added below and above. For example, logs at z 0–300 with a 20 cm
  // section span −10 to 310.
  e.z1 = std::min(e.z1 - half, 0.0f);
  e.z2 += half;
  return e;
}

float FittedDevelopmentScale(const DevelopmentExtentCm& extent, float width, float height,
                             float scale) {
  // The tighter direction wins. For example, a 1200 × 310 extent on a 180 × 250 sheet gives ratios
  // 6.67 and 1.24, so the scale is 0.15.
  const float ratio = std::max((extent.s2 - extent.s1) / width, (extent.z2 - extent.z1) / height);
  return ratio == 0.0f ? scale : 1.0f / ratio;
}

void FitDevelopmentScale(float width, float height) {
  model::OutputSettings& settings = model::TheOutputSettings();
  const DevelopmentExtentCm extent =
      DevelopmentExtent(model::TheProject(), TheSheetState().currentWall);
  settings.DevScale = FittedDevelopmentScale(extent, width, height, settings.DevScale);
  // SheetScale always follows the fitted or kept DevScale.
  SheetScale() = settings.DevScale;
}

}  // namespace drawings
