// Shaded logs of the house picture: a hexagonal section (widest at the
// centre height, flat on top and bottom) swept along the log, with the
// notches and opening cuts left open and their floors drawn.
#include <algorithm>
#include <cmath>

#include "drawings/house_elements.h"
#include "graphics/display_list.h"
#include "graphics/pens.h"
#include "model/geometry.h"

namespace drawings {

namespace {

// Half width of the section at its centre height, in half widths of the log.
constexpr float kWaist = 1.4f;

// A point of the log's own frame: `along` from its start, `across` to the
// left of its direction, `up` from its centre height.
struct LogFramePoint {
  float along = 0.0f;
  float across = 0.0f;
  float up = 0.0f;
};

class FaceBuilder {
 public:
  explicit FaceBuilder(const model::LogFrame& f) : f_(f) {}

  void Quad(const LogFramePoint& a, const LogFramePoint& b, const LogFramePoint& c,
            const LogFramePoint& d) const {
    graphics::BUF_NEWLINE(graphics::kLineQuad);
    Point(a);
    Point(b);
    Point(c);
    Point(d);
  }

  // A horizontal face from `from` to `to` along the log, `half` to each side,
  // at height `up`.
  void Flat(float from, float to, float half, float up) const {
    Quad({from, -half, up}, {to, -half, up}, {to, half, up}, {from, half, up});
  }

 private:
  void Point(const LogFramePoint& p) const {
    graphics::BUF_POINT(f_.x + p.along * f_.dirX - p.across * f_.dirY,
                        f_.y + p.along * f_.dirY + p.across * f_.dirX, f_.z + p.up);
  }

  model::LogFrame f_;
};

// One half of the log (upper with the top cuts, lower with the bottom
// cuts): its face, the floors of its cuts and the strips of both sides
// between the centre-height edge and the face edge. Along the face edge a
// notch takes 1.4 times its half width on each side (the waist of the
// crossing log), at the centre height and for opening cuts its half width.
void DrawHalf(const FaceBuilder& faces, const base::Table<model::Cut, model::kMaxCuts>& cuts,
              int count, float length, float hw, float hh, float side) {
  const float face = side * hh;
  const auto clampAlong = [length](float v) { return std::clamp(v, 0.0f, length); };
  const auto strips = [&](float mid0, float mid1, float face0, float face1) {
    mid1 = std::max(mid0, mid1);
    face1 = std::max(face0, face1);
    if (mid1 <= mid0 && face1 <= face0) return;
    for (const float s : {-1.0f, 1.0f}) {
      faces.Quad({mid0, s * kWaist * hw, 0.0f}, {mid1, s * kWaist * hw, 0.0f},
                 {face1, s * hw, face}, {face0, s * hw, face});
    }
  };
  float mid = 0.0f;     // where the centre-height edge resumes
  float resume = 0.0f;  // where the face and its edge resume
  for (int k = 1; k <= count; ++k) {
    const model::Cut& cut = cuts[k];
    const float a = std::fabs(cut.width) / 2.0f;
    const float spread = cut.cutKind == model::kCutNotch ? kWaist * a : a;
    const float faceEnd = clampAlong(cut.position - spread);
    if (faceEnd > resume) faces.Flat(resume, faceEnd, hw, face);
    strips(mid, clampAlong(cut.position - a), resume, faceEnd);
    const float floor0 = clampAlong(cut.position - a);
    const float floor1 = clampAlong(cut.position + a);
    if (floor1 > floor0) faces.Flat(floor0, floor1, hw, face - side * cut.depth);
    mid = std::max(mid, clampAlong(cut.position + a));
    resume = std::max(resume, clampAlong(cut.position + spread));
  }
  if (length > resume) faces.Flat(resume, length, hw, face);
  strips(mid, length, resume, length);
}

// The end face's half at `along`: from the waist to the upper (side +1) or
// lower (−1) face.
void EndHalf(const FaceBuilder& faces, float along, float hw, float hh, float side) {
  faces.Quad({along, -kWaist * hw, 0.0f}, {along, kWaist * hw, 0.0f}, {along, hw, side * hh},
             {along, -hw, side * hh});
}

}  // namespace

int LogHueFamily(int family) {
  switch (family) {
    case 1:
      return 3;
    case 2:
      return 6;
    case 3:
      return 4;
    case 4:
      return 5;
    default:
      return 0;
  }
}

void DrawLogShaded(const model::Project& project, int i) {
  if (i < 1 || i > std::min(project.nLogs, model::kMaxLogs)) {
    graphics::BUF_CLEAR();
    return;
  }
  const model::Log& log = project.logs[i];
  const int hue = LogHueFamily(log.family);
  if (hue == 0) {
    graphics::BUF_CLEAR();
    return;
  }
  graphics::SetDrawColor(hue);
  graphics::BUF_CLEAR();
  model::LogFrame f = model::LogGeometry(project, i);
  // A beam between axes given in reverse has a negative length and no cuts:
  // it is drawn from its other end.
  const bool reversed = f.length < 0.0f;
  if (reversed) {
    f.x += f.length * f.dirX;
    f.y += f.length * f.dirY;
    f.length = -f.length;
  }
  const FaceBuilder faces(f);
  const float hw = f.halfWidth;
  const float hh = f.halfHeight;
  const float length = f.length;
  const bool upper = log.edgeHalf >= 0;
  const bool lower = log.edgeHalf <= 0;
  for (const float end : {0.0f, length}) {
    if (lower) EndHalf(faces, end, hw, hh, -1.0f);
    if (upper) EndHalf(faces, end, hw, hh, 1.0f);
  }
  // A half log is cut flat at its centre height.
  if (log.edgeHalf != 0) faces.Flat(0.0f, length, kWaist * hw, 0.0f);
  const int topCuts = reversed ? 0 : std::clamp(log.nTopCuts, 0, model::kMaxCuts);
  const int bottomCuts = reversed ? 0 : std::clamp(log.nBottomCuts, 0, model::kMaxCuts);
  if (upper) DrawHalf(faces, log.topCuts, topCuts, length, hw, hh, 1.0f);
  if (lower) DrawHalf(faces, log.bottomCuts, bottomCuts, length, hw, hh, -1.0f);
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
