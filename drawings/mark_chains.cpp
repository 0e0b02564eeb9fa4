// Dowel and cut dimension chains; see mark_chains.h.
#include "drawings/mark_chains.h"

#include <algorithm>

#include "drawings/dimension_line.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"

namespace drawings {

namespace {

// Distance of the dowel chain from the log line, in drawing units.
constexpr float kDowelChainOffset = 4.0f;
// Marks this close to the log start (drawing units) have their value moved left.
constexpr float kNearStart = 12.0f;

// Marks beyond kMaxCutMarks are dropped, so count never exceeds the array size.
void Add(CutMarks& marks, float position) {
  if (marks.count < kMaxCutMarks)
    marks.positions[static_cast<std::size_t>(marks.count++)] = position;
}

// A cut with positive width adds one mark at its position. Any other cut adds both edges: position
// 100 and width −10 give 95 and 105.
void AddCutsOf(CutMarks& marks, const base::Table<model::Cut, model::kMaxCuts>& cuts, int count) {
  const int n = std::clamp(count, 0, model::kMaxCuts);
  for (int k = 1; k <= n; ++k) {
    const model::Cut& cut = cuts[k];
    if (cut.width > 0.0f) {
      Add(marks, cut.position);
    } else {
      Add(marks, cut.position + cut.width / 2.0f);
      Add(marks, cut.position - cut.width / 2.0f);
    }
  }
}

// A plain dimension along the x axis at y = 0 with blank texts, at the current sheet scale.
void HorizontalDimension(float from, float to, float offset, float shift) {
  DrawDimension({from, 0.0f}, {to, 0.0f}, 0.0f, 1.0f, offset, shift, SheetScale(), kDimensionPlain,
                " ", 0, " ");
}

}  // namespace

// Exactly equal positions collapse after sorting: marks {50, 20, 50} become {20, 50} with count 2.
CutMarks CollectCutMarks(const model::Log& log) {
  CutMarks marks;
  AddCutsOf(marks, log.bottomCuts, log.nBottomCuts);
  AddCutsOf(marks, log.topCuts, log.nTopCuts);
  const auto begin = marks.positions.begin();
  const auto end = begin + marks.count;
  std::sort(begin, end);
  marks.count = static_cast<int>(std::unique(begin, end) - begin);
  return marks;
}

// q is the previous hole's x, starting at the log start 0. Holes are measured in their stored
// 1-based order, unsorted, scaled from cm to drawing units.
void DrawDowelChain(const model::Log& log) {
  const float scale = SheetScale();
  DimTextHeight() = kChainTextHeight;
  graphics::BUF_CLEAR();
  float q = 0.0f;
  const int holes = std::clamp(log.nDowelHoles, 0, model::kMaxDowelHoles);
  for (int k = 1; k <= holes; ++k) {
    const float x = log.dowelHoles[k] * scale;
    HorizontalDimension(q, x, kDowelChainOffset, 0.0f);
    q = x;
  }
  graphics::BUF_ENDLINE();
}

// The value of the first mark, and of any mark within 12 units of the start, is shifted by −3 × 2
// = −6. With scale 0.1, for example, a mark at 100 cm lands at x = 10 ≤ 12 and is shifted.
void DrawCutChain(const model::Log& log, float offset) {
  const float scale = SheetScale();
  DimTextHeight() = kChainTextHeight;
  const float textHeight = DimTextHeight();
  graphics::BUF_CLEAR();

  const CutMarks marks = CollectCutMarks(log);
  float q = 0.0f;
  for (int k = 0; k < marks.count; ++k) {
    const float x = marks.positions[static_cast<std::size_t>(k)] * scale;
    const float shift = k == 0 || x <= kNearStart ? -3.0f * textHeight : 0.0f;
    HorizontalDimension(q, x, offset, shift);
    q = x;
  }

  // Depths of the opening cuts, at their far edge, measured from the face.
  const float h = log.courseHeight / 2.0f;
  const auto depth = [&](const model::Cut& cut, float yA, float yB, float shift) {
    // With a negative width this is the larger edge: position 100 and width −10 give 105.
    const float x = (cut.position - cut.width / 2.0f) * scale;
    DrawDimension({x, yA}, {x, yB}, 1.0f, 0.0f, 1.5f * textHeight, shift, scale, kDimensionPlain,
                  " ", 0, " ");
  };
  const int bottom = std::clamp(log.nBottomCuts, 0, model::kMaxCuts);
  for (int k = 1; k <= bottom; ++k) {
    const model::Cut& cut = log.bottomCuts[k];
    // Only opening cuts, those with negative width, get a depth dimension.
    if (cut.width >= 0.0f) continue;
    const float yA = -h * scale;
    const float yB = (-h + cut.depth) * scale;
    // Example with scale 1, h = 10 and depth 10: yA = −10, yB = 0, and the text shift is −5 − 2 =
    // −7.
    depth(cut, yA, yB, (yA - yB) / 2.0f - textHeight);
  }
  const int top = std::clamp(log.nTopCuts, 0, model::kMaxCuts);
  for (int k = 1; k <= top; ++k) {
    const model::Cut& cut = log.topCuts[k];
    if (cut.width >= 0.0f) continue;
    const float yA = (h - cut.depth) * scale;
    const float yB = h * scale;
    depth(cut, yA, yB, (yB - yA) / 2.0f + 0.5f * textHeight);
  }
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
