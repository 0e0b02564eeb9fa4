// Logs of the house picture in outline: each log's elevation sketch stood up
// in its wall's centre plane, and its course and length written along it.
#include <string>

#include "base/number_format.h"
#include "drawings/house_elements.h"
#include "drawings/log_elevation.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"
#include "model/geometry.h"

namespace drawings {

namespace {

// Characters of a log label are this share of half the course height.
constexpr float kLabelHeightFactor = 0.9f;

bool IsLog(const model::Project& project, int i) {
  return i >= 1 && i <= project.nLogs && i <= model::kMaxLogs;
}

}  // namespace

void DrawLog3D(const model::Project& project, int i) {
  if (!IsLog(project, i)) {
    graphics::BUF_CLEAR();
    return;
  }
  // The sketch is built at scale 1 (centimetres of the log); the sheets'
  // scale is theirs and is given back.
  float& scale = SheetScale();
  const float sheetScale = scale;
  scale = 1.0f;
  DrawLogElevation(project.logs[i]);
  scale = sheetScale;
  const model::LogFrame f = model::LogGeometry(project, i);
  const int count = graphics::TheDisplayList().pointCount;
  for (int k = 1; k <= count; ++k) {
    float u = 0.0f;
    float v = 0.0f;
    float unused = 0.0f;
    graphics::BUF_GET(k, u, v, unused);
    graphics::BUF_PUT(k, f.x + u * f.dirX, f.y + u * f.dirY, f.z + v);
  }
}

void DrawLogLabel3D(const model::Project& project, int i) {
  graphics::BUF_CLEAR();
  if (!IsLog(project, i)) return;
  const model::Log& log = project.logs[i];
  const std::string text =
      base::FormatInteger(log.course, 3) + "  " + base::FormatNumber(log.length, 1, 0);
  const model::LogFrame f = model::LogGeometry(project, i);
  const float th = kLabelHeightFactor * f.halfHeight;
  const float width = th * static_cast<float>(text.size());
  const float a = (f.length - width) / 2.0f;
  const graphics::Point3 p0{f.x + a * f.dirX, f.y + a * f.dirY, f.z};
  const graphics::Point3 p1{f.x + (a + width) * f.dirX, f.y + (a + width) * f.dirY, f.z};
  const graphics::Point3 p2{p0.x, p0.y, f.z + th};
  graphics::BUF_TEXT(text, p0, p1, p2, 0);
}

}  // namespace drawings
