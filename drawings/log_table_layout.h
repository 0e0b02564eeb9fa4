// The log tables as a run of A4 landscape sheets laid one below the other:
// seven rows a sheet, groups wall by wall and then the beams, each group a
// title row, one row per distinct log and a totals row.
#pragma once

#include "model/project.h"

namespace drawings {

inline constexpr int kRowsPerSheet = 7;
inline constexpr float kSheetHeight = 210.0f;

// The row last taken: slot 1 … 7 on sheet 1, 2, …. A pass starts at slot 7
// of sheet 0, so its first NextSlot opens sheet 1 at row 1.
struct TableSlot {
  int slot = kRowsPerSheet;
  int sheet = 0;
};

// The reference line of the slot's row, in drawing units: 203 − 23 × slot in
// sheet coordinates, shifted down by 210 for every sheet before its own.
float SlotLine(const TableSlot& at);

// Sheet k's downward shift: −210 (k − 1).
float SheetShift(int k);

// The next row; past row 7 row 1 of a new sheet, whose frame is drawn.
void NextSlot(TableSlot& at);

// Ruled frame, column headings and number of sheet k, as one list.
void DrawSheetFrame(int k);

// The picture hook of the log tables: the window frame, then every sheet
// from the program's project; SheetCount := the number of sheets drawn.
void DrawLogTables();
void DrawLogTables(const model::Project& project);

}  // namespace drawings
