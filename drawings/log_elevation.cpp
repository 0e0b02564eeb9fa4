// Elevation sketch of a log; see log_elevation.h.
#include "drawings/log_elevation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"

namespace drawings {

namespace {

struct LogPoint {
  float x = 0.0f;
  float y = 0.0f;
};

void Line(std::initializer_list<LogPoint> points) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  for (const LogPoint& p : points) AddSketchPoint(p.x, p.y);
}

// A dashed line across the log at x: the points are taken in pairs.
void Strokes(float x, std::initializer_list<float> ys) {
  graphics::BUF_NEWLINE(graphics::kLineSegments);
  for (float y : ys) AddSketchPoint(x, y);
}

int Clamped(int count, int capacity) { return std::clamp(count, 0, capacity); }

// One half of the outline: the top half from the top cuts (side +1) or its
// mirror image from the bottom cuts (side −1). A cut reaching back before the
// end of the previous one, or before the log start, leaves out everything
// left of its centre; one reaching past the log end leaves out its right
// flank and the end edge.
void DrawHalf(const base::Table<model::Cut, model::kMaxCuts>& cuts, int count, float h, float xe,
              float side) {
  const auto at = [side](float x, float y) { return LogPoint{x, side * y}; };
  float p = 0.0f;
  float f = h;  // floor of the last cut; the face itself when there is none
  if (count == 0) Line({at(0.0f, 0.0f), at(0.0f, h)});
  for (int k = 1; k <= count; ++k) {
    const model::Cut& cut = cuts[k];
    const float xc = cut.position;
    const float a = std::fabs(cut.width) / 2.0f;
    f = h - cut.depth;
    const float xl = xc - a;
    const bool opening = cut.cutKind > 0;
    const float rise = h - f;
    if (xl >= p) {
      if (xl == p) {
        if (k == 1) Line({at(0.0f, 0.0f), at(0.0f, f)});
      } else {
        if (k == 1) Line({at(0.0f, 0.0f), at(0.0f, h)});
        Line({at(p, h), at(xl, h)});
        if (opening) Line({at(xl, h), at(xl, f)});
      }
      if (opening) {
        Line({at(xl, f), at(xc, f)});
      } else {
        Line({at(xl, h), at(xc - 0.9f * a, f + 0.6f * rise), at(xc - 0.7f * a, f + 0.3f * rise),
              at(xc - 0.4f * a, f + 0.1f * rise), at(xc, f)});
      }
    }
    p = xc + a;
    if (p > xe) continue;
    if (opening) {
      Line({at(xc, f), at(p, f)});
      if (p < xe) Line({at(p, f), at(p, h)});
    } else {
      Line({at(xc, f), at(xc + 0.4f * a, f + 0.1f * rise), at(xc + 0.7f * a, f + 0.3f * rise),
            at(xc + 0.9f * a, f + 0.6f * rise), at(p, h)});
    }
  }
  if (xe > p) {
    Line({at(p, h), at(xe, h)});
    Line({at(xe, h), at(xe, 0.0f)});
  } else if (xe == p) {
    Line({at(xe, f), at(xe, 0.0f)});
  }
}

// Shaped end: x0 is the end's x and `inward` +1 at the start, −1 at the end.
void DrawEndShape(int shape, float x0, float inward, float h) {
  switch (shape) {
    case model::kEndShape1:
      Line({{x0, 0.0f}, {x0 + inward * h, h}});
      break;
    case model::kEndShape2:
      Line({{x0, 0.0f}, {x0 + inward * h, -h}});
      break;
    case model::kEndTypedOpening:
      Strokes(x0 + inward * h / 2.0f, {h, h / 2.0f, h / 4.0f, -h / 4.0f, -h / 2.0f, -h});
      break;
    default:
      break;
  }
}

// The hole's dashed axis runs 10 % past the faces between two dashed walls
// 1 cm off it, which span only the halves that are drawn.
void DrawDowelHole(float d, float h, float top, float bottom) {
  Strokes(d, {1.1f * h, 0.2f * h, 0.1f * h, -0.1f * h, -0.2f * h, -1.1f * h});
  for (float x : {d + 1.0f, d - 1.0f}) {
    Strokes(x, {top, top / 2.0f, top / 4.0f, -bottom / 4.0f, -bottom / 2.0f, -bottom});
  }
}

}  // namespace

void DrawLogElevation(const model::Log& log) {
  const float h = log.courseHeight / 2.0f;
  const float xe = log.length;
  graphics::BUF_CLEAR();
  Line({{0.0f, -h / 2.0f}, {0.0f, h / 2.0f}});
  Line({{xe, -h / 2.0f}, {xe, h / 2.0f}});
  // A half log shows its flat face on the centre line.
  if (log.edgeHalf != 0) Line({{0.0f, 0.0f}, {xe, 0.0f}});
  const bool upper = log.edgeHalf >= 0;
  const bool lower = log.edgeHalf <= 0;
  if (upper) DrawHalf(log.topCuts, Clamped(log.nTopCuts, model::kMaxCuts), h, xe, 1.0f);
  if (lower) DrawHalf(log.bottomCuts, Clamped(log.nBottomCuts, model::kMaxCuts), h, xe, -1.0f);
  DrawEndShape(log.startEnd, 0.0f, 1.0f, h);
  DrawEndShape(log.endEnd, xe, -1.0f, h);
  const float top = upper ? h : 0.0f;
  const float bottom = lower ? h : 0.0f;
  const int holes = Clamped(log.nDowelHoles, model::kMaxDowelHoles);
  for (int k = 1; k <= holes; ++k) DrawDowelHole(log.dowelHoles[k], h, top, bottom);
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
