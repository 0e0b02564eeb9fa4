// The plan grid of the house picture: axis bands, axis lines with their name
// bubbles, nodes, and the names of axes.
#include <numbers>

#include "base/axis_letters.h"
#include "drawings/house_elements.h"
#include "graphics/display_list.h"
#include "graphics/view_state.h"
#include "model/geometry.h"

namespace drawings {

namespace {

// Name bubbles: radius and distance before the first axis, in pixels.
constexpr float kBubblePixels = 10.0f;
constexpr float kBubbleOffsetPixels = 40.0f;
constexpr float kBubbleTolerance = 0.02f;
constexpr int kBubblePoints = 19;

bool IsYAxis(const model::Project& project, int a) { return a <= project.nYAxes; }

bool IsAxis(const model::Project& project, int a) {
  return a >= 1 && a <= project.nYAxes + project.nXAxes;
}

float XPosition(const model::Project& project, int index) {
  return model::XAxisAt(project, index).position;
}

float YPosition(const model::Project& project, int index) {
  return model::YAxisAt(project, index).position;
}

// The span of an axis: from the first to the last axis of the other family.
struct Span {
  float from = 0.0f;
  float to = 0.0f;
};

Span AxisSpanOf(const model::Project& project, int a) {
  if (IsYAxis(project, a)) return {XPosition(project, 1), XPosition(project, project.nXAxes)};
  return {YPosition(project, 1), YPosition(project, project.nYAxes)};
}

// A line at `across` over the span: along X for a Y axis, along Y for an X axis.
void AxisParallel(const model::Project& project, int a, float across, const Span& span) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  if (IsYAxis(project, a)) {
    graphics::BUF_POINT(span.from, across, 0.0f);
    graphics::BUF_POINT(span.to, across, 0.0f);
  } else {
    graphics::BUF_POINT(across, span.from, 0.0f);
    graphics::BUF_POINT(across, span.to, 0.0f);
  }
}

const model::WallAxis& AxisRecord(const model::Project& project, int a) {
  if (IsYAxis(project, a)) return model::YAxisAt(project, a);
  return model::XAxisAt(project, a - project.nYAxes);
}

// A circle of radius d in the screen plane around c and the axis name filling
// the square of side d centred on c.
void NameBubble(const std::string& name, const graphics::Point3& c, float d) {
  const graphics::Matrix3& m = graphics::TheViewState().ViewMatrix;
  const graphics::Vec3& e1 = m[0];
  const graphics::Vec3& e2 = m[1];
  graphics::BUF_ARC(c, e1, e2, d, 0.0f, 2.0f * std::numbers::pi_v<float>, kBubbleTolerance,
                    kBubblePoints);
  graphics::BUF_ENDLINE();
  const graphics::Vec3 corner = graphics::ToVec3(c) - (d / 2.0) * (e1 + e2);
  graphics::BUF_TEXT(name, graphics::ToPoint3(corner), graphics::ToPoint3(corner + d * e1),
                     graphics::ToPoint3(corner + d * e2), 0);
}

}  // namespace

std::string AxisName(const model::Project& project, int a) {
  if (IsYAxis(project, a)) return base::AxisLetter(a);
  return std::to_string(a - project.nYAxes);
}

void DrawAxisBand(const model::Project& project, int a) {
  graphics::BUF_CLEAR();
  if (!IsAxis(project, a)) return;
  const float h = project.settings.sectionWidth / 2.0f;
  const model::WallAxis& axis = AxisRecord(project, a);
  const float line = axis.position + static_cast<float>(axis.side) * h;
  const Span span = AxisSpanOf(project, a);
  AxisParallel(project, a, line - h, span);
  AxisParallel(project, a, line + h, span);
  graphics::BUF_ENDLINE();
}

void DrawAxisLine(const model::Project& project, int a) {
  graphics::BUF_CLEAR();
  if (!IsAxis(project, a)) return;
  const float position = AxisRecord(project, a).position;
  const Span span = AxisSpanOf(project, a);
  AxisParallel(project, a, position, span);
  const float s = graphics::TheViewState().scaleX;
  const float before = span.from - kBubbleOffsetPixels * s;
  const graphics::Point3 centre = IsYAxis(project, a) ? graphics::Point3{before, position, 0.0f}
                                                      : graphics::Point3{position, before, 0.0f};
  NameBubble(AxisName(project, a), centre, kBubblePixels * s);
}

void DrawNode(const model::Project& project, int n) {
  graphics::BUF_CLEAR();
  const int ny = project.nYAxes;
  if (ny <= 0 || n < 1 || n > ny * project.nXAxes) return;
  const float x = XPosition(project, (n - 1) / ny + 1);
  const float y = YPosition(project, (n - 1) % ny + 1);
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  graphics::BUF_POINT(x, y, 0.0f);
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
