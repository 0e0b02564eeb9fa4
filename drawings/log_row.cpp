// One row of the log tables; see log_row.h.
#include "drawings/log_row.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "drawings/cut_angle_labels.h"
#include "drawings/labels.h"
#include "drawings/log_caption.h"
#include "drawings/log_elevation.h"
#include "drawings/mark_chains.h"
#include "drawings/sheet_text.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"

namespace drawings {

namespace {

// Colour numbers are passed to SetDrawColor.
constexpr int kDowelColour = 11;
constexpr int kCutColour = 10;
constexpr int kSketchColour = 15;
// The sketch starts 115 across and 4 above the row's line. The angle view starts 3 below the line.
// The cut chain sits 13 below the log's centre line.
constexpr float kSketchX = 115.0f;
constexpr float kSketchRise = 4.0f;
constexpr float kAngleViewDrop = -3.0f;
constexpr float kCutChainOffset = -13.0f;
constexpr float kNumberHeight = 3.0f;
constexpr float kPositionsRight = 78.0f;
constexpr float kPositionsFirstLine = 7.0f;
constexpr float kPositionsLineStep = 5.0f;
constexpr float kPositionsMaxWidth = 65.0f;

// Builds one list with `build`, then colours, moves and outputs it.
template <class Build>
void Placed(int colour, float x, float y, Build build) {
  // Colour is set before the list is built. The whole list is built in log coordinates and then
  // moved to (x, y) in one step.
  graphics::SetDrawColor(colour);
  build();
  graphics::BUF_MOVE(x, y, 0.0f);
  graphics::OutputDisplayList();
}

void CountAndLength(const model::Log& log, float y) {
  graphics::SetDrawColor(kSketchColour);
  graphics::BUF_CLEAR();
  // The count column shows sameAs at width 3; the length is shown at width 5 with no decimals.
  AddSheetText(base::FormatInteger(log.sameAs, 3), 97.0f, y, kNumberHeight, 7.0f);
  AddSheetText(base::FormatNumber(log.length, 5, 0), 82.0f, y, kNumberHeight, 12.0f);
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
}

void PositionLine(const std::string& text, float baseline) {
  // The text is given 2 units per character, capped at 65, and ends at 78. Ten characters start at
  // 58; forty start at 13.
  const float width = std::min(2.0f * static_cast<float>(text.size()), kPositionsMaxWidth);
  AddSheetText(text, kPositionsRight - width, baseline, kNumberHeight, width);
}

// The position lines, four a row; each further row is taken with NextSlot
// (which may open a sheet, so the row's list is output first).
void PositionLines(const std::vector<std::string>& lines, TableSlot& at) {
  graphics::SetDrawColor(kSketchColour);
  graphics::BUF_CLEAR();
  // The lines of a row sit at 7, 2, −3 and −8 relative to its slot line.
  float first = SlotLine(at) + kPositionsFirstLine;
  int inRow = 0;
  for (const std::string& line : lines) {
    if (inRow == kPositionLinesPerRow) {
      // The current row's list is output before NextSlot, because NextSlot may open a new sheet.
      graphics::BUF_ENDLINE();
      graphics::OutputDisplayList();
      NextSlot(at);
      graphics::SetDrawColor(kSketchColour);
      graphics::BUF_CLEAR();
      first = SlotLine(at) + kPositionsFirstLine;
      inRow = 0;
    }
    PositionLine(line, first - kPositionsLineStep * static_cast<float>(inRow));
    ++inRow;
  }
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
}

}  // namespace

// Builds singly linked lists, one for each first log of a group. last[i] holds each list's tail,
// so appending is direct. The vectors have nLogs + 1 entries because logs are numbered from 1.
RepeatLists CollectRepeats(const model::Project& project) {
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  RepeatLists lists;
  lists.first.assign(static_cast<std::size_t>(logs) + 1, 0);
  lists.next.assign(static_cast<std::size_t>(logs) + 1, 0);
  std::vector<int> last(static_cast<std::size_t>(logs) + 1, 0);
  for (int j = 1; j <= logs; ++j) {
    const int i = -project.logs[j].sameAs;
    // Only sameAs = −i with 1 ≤ i < j counts. Positive or zero sameAs, and references to the log
    // itself or a later log, are skipped. If logs 3 and 5 repeat log 1, then first[1] = 3, next[3]
    // = 5 and next[5] = 0.
    if (i < 1 || i >= j) continue;
    const auto at = static_cast<std::size_t>(i);
    if (last[at] == 0) {
      lists.first[at] = j;
    } else {
      lists.next[static_cast<std::size_t>(last[at])] = j;
    }
    last[at] = j;
  }
  return lists;
}

std::vector<std::string> PositionLines(const model::Project& project, int i,
                                       const RepeatLists& repeats) {
  std::vector<std::string> lines;
  std::string line = LogLabel(project, i);
  const auto first = static_cast<std::size_t>(i);
  // A log with no entry in `first` gets only its own label.
  int j = first < repeats.first.size() ? repeats.first[first] : 0;
  for (; j != 0; j = repeats.next[static_cast<std::size_t>(j)]) {
    // The length is tested before appending, so a line may end past 25 characters. A 24-character
    // line still takes ", А-5-2" and reaches 31; the following label then opens a new line.
    if (line.size() <= kPositionLineLength) {
      line += ", " + LogLabel(project, j);
    } else {
      lines.push_back(line);
      line = LogLabel(project, j);
    }
  }
  lines.push_back(line);
  return lines;
}

void DrawLogRow(const model::Project& project, int i, TableSlot& at, const RepeatLists& repeats,
                bool captions) {
  const model::Log& log = project.logs[i];
  // Every part of the sketch uses this row's line. Only the position lines may move `at` on to
  // further rows, so they are drawn last.
  const float y = SlotLine(at);
  const float sketchY = y + kSketchRise;
  Placed(kDowelColour, kSketchX, sketchY, [&] { DrawDowelChain(log); });
  Placed(kCutColour, kSketchX, sketchY, [&] { DrawCutChain(log, kCutChainOffset); });
  Placed(kSketchColour, kSketchX, sketchY, [&] { DrawLogElevation(log); });
  Placed(kSketchColour, kSketchX, sketchY, [&] { DrawCutAngleLabels(log); });
  Placed(kSketchColour, kSketchX, y + kAngleViewDrop, [&] { DrawCutAngleView(log); });
  if (captions) Placed(kSketchColour, kSketchX, sketchY, [&] { DrawLogCaption(project, i); });
  CountAndLength(log, y);
  // The inner call builds the text lines; the outer call draws them, four to a row.
  PositionLines(PositionLines(project, i, repeats), at);
}

}  // namespace drawings
