// Dimension chains along a log on the log sheets: one from hole to hole of the
// dowel holes, one from cut to cut with the depths of opening cuts.
#pragma once

#include <array>

#include "model/project.h"

namespace drawings {

// Text height of both chains, drawing units.
inline constexpr float kChainTextHeight = 2.0f;
// Every cut of both sides may be an opening cut with two edges.
inline constexpr int kMaxCutMarks = 4 * model::kMaxCuts;

// Positions along the log (cm) that the cut chain measures between: the
// centre of every notch and both edges of every opening cut, bottom cuts
// first, sorted ascending with repeated positions removed.
struct CutMarks {
  std::array<float, kMaxCutMarks> positions{};
  int count = 0;
};
CutMarks CollectCutMarks(const model::Log& log);

// Sets DimTextHeight to 2; then a chain at offset 4 from the log start to the
// first hole and from each hole to the next, in the order of the holes. A
// list of its own; drawing units are SheetScale per centimetre.
void DrawDowelChain(const model::Log& log);

// Sets DimTextHeight to 2; then a chain at `offset` from the log start to the
// first cut mark and from mark to mark (the log end is no mark), with the
// value of the first mark and of marks close to the start moved left; then a
// vertical depth dimension at the far edge of each opening cut. A list of its
// own.
void DrawCutChain(const model::Log& log, float offset);

}  // namespace drawings
