// Cut angle labels and the cut angle view; see cut_angle_labels.h.
#include "drawings/cut_angle_labels.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"

namespace drawings {

namespace {

// Cut angles are in degrees; dividing by this gives the radians that sin and cos take.
constexpr float kDegreesPerRadian = 57.295779f;
constexpr char kDegreeMark = '`';

// The magnitude is compared, so −0.1 is marked just as 0.1 is, while −0.05 is not.
bool Marked(const model::Cut& cut) { return std::fabs(cut.angle) >= kSmallestMarkedAngle; }

// Top cuts first, then bottom cuts, as both routines walk them.
template <class Visit>
void ForEachMarkedCut(const model::Log& log, Visit visit) {
  // Counts are clamped to 0 … kMaxCuts before the 1-based tables are read, so a negative count
  // visits nothing and an overlarge one stops at the table's end.
  const int top = std::clamp(log.nTopCuts, 0, model::kMaxCuts);
  for (int k = 1; k <= top; ++k) {
    if (Marked(log.topCuts[k])) visit(log.topCuts[k]);
  }
  const int bottom = std::clamp(log.nBottomCuts, 0, model::kMaxCuts);
  for (int k = 1; k <= bottom; ++k) {
    if (Marked(log.bottomCuts[k])) visit(log.bottomCuts[k]);
  }
}

// Each call starts a new two-point polyline in the current list.
void Line(float x1, float y1, float x2, float y2) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  AddSketchPoint(x1, y1);
  AddSketchPoint(x2, y2);
}

}  // namespace

std::string CutAngleText(float angle) { return base::FormatNumber(angle, 3, 1) + kDegreeMark; }

void DrawCutAngleLabels(const model::Log& log) {
  const float scale = SheetScale();
  // Every label shares this height; only x varies, with the cut's position.
  const float y = log.courseHeight * scale;
  graphics::BUF_CLEAR();
  ForEachMarkedCut(log, [&](const model::Cut& cut) {
    graphics::BUF_TEXTAT(CutAngleText(cut.angle), cut.position * scale, y, 0.0f, 0.0f, 1.0f,
                         kAngleLabelHeight, kAngleLabelCharWidth, 0);
  });
  graphics::BUF_ENDLINE();
}

void DrawCutAngleView(const model::Log& log) {
  const float height = log.courseHeight;
  const float xe = log.length;
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  // Five points close the outline back on its first corner, centred on y = 0.
  AddSketchPoint(0.0f, height / 2.0f);
  AddSketchPoint(xe, height / 2.0f);
  AddSketchPoint(xe, -height / 2.0f);
  AddSketchPoint(0.0f, -height / 2.0f);
  AddSketchPoint(0.0f, height / 2.0f);
  ForEachMarkedCut(log, [&](const model::Cut& cut) {
    const float a = cut.angle / kDegreesPerRadian;
    const float xc = cut.position;
    // The slanted line spans twice the course height. At 0° it runs straight across from +height
    // to −height through (position, 0). At 30° its ends sit at ±0.5·height along the log and
    // ±0.866·height across it.
    const float dx = height * std::sin(a);
    const float dy = height * std::cos(a);
    Line(xc + dx, dy, xc - dx, -dy);
    Line(xc + height / 2.0f, 0.0f, xc - height / 2.0f, 0.0f);
  });
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
