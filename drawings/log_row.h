// One row of the log tables: the sketch of a distinct log with its dowel and
// cut chains, angle labels and angle view, the count of identical logs, the
// length, and the positions the identical logs take, continued into further
// rows when they do not fit.
#pragma once

#include <string>
#include <vector>

#include "drawings/log_table_layout.h"
#include "model/project.h"

namespace drawings {

// A line is closed once it is longer than this many characters.
inline constexpr std::size_t kPositionLineLength = 25;
// Lines of positions a row holds.
inline constexpr int kPositionLinesPerRow = 4;

// Logs repeating log i (sameAs = −i), for each first log of a group, in log
// order: built once a pass instead of searched for every row.
struct RepeatLists {
  std::vector<int> first;  // first repeat of log i, 0 when none
  std::vector<int> next;   // the repeat after log j, 0 at the end
};
RepeatLists CollectRepeats(const model::Project& project);

// The positions column of log i: LogLabel(i), then ", " + the label of each
// repeat while the line has at most 25 characters; a longer line is closed
// and the repeat's label opens the next.
std::vector<std::string> PositionLines(const model::Project& project, int i,
                                       const RepeatLists& repeats);

// The row of log i at `at` (taken already): chains, sketch, angle labels and
// view, count and length, then the position lines, four a row, taking
// further rows with NextSlot as they need them. With `captions` the sketch
// also carries the log's caption.
void DrawLogRow(const model::Project& project, int i, TableSlot& at, const RepeatLists& repeats,
                bool captions);

}  // namespace drawings
