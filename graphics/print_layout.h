// The arithmetic of printing: turning the picture for the orientation, the
// set-up of a print (window, scale, sheet counts), the scale that fits a
// picture on one sheet, the step from sheet to sheet, and the map from view
// coordinates to printer dots. Pure functions of the printer state.
#pragma once

#include "graphics/geometry.h"

namespace graphics {

struct DotPoint {
  int x = 0;
  int y = 0;
};

// Orientation 1: (x, y) := (-y, x); orientation 0 leaves the point alone.
void SwapPrintAxes(float& x, float& y);

// Sheets needed for `extent` drawing units at `scale` on sheets of `sheet`
// mm: a window that overruns a whole number of sheets by less than 1 % of a
// sheet gets no extra sheet; at least 1.
int SheetCount(float extent, float scale, float sheet);

// Stores the window (turned and ordered), scale and shifts, raises a sheet
// side below 1 mm to 1 mm, counts the sheets and starts at sheet (1, 1).
void PrintSetup(float x1, float y1, float x2, float y2, float scale, float shiftX, float shiftY);

// The scale that puts the picture (x1, y1) … (x2, y2), not turned, on one
// sheet, turning it (orientation 1) when it is wider than tall.
void FitPrintScale(float x1, float y1, float x2, float y2, float& scale, int& orientation);

// After a sheet: the next column, or the first column of the next row; the
// offsets follow.
void AdvanceSheet();

// The dot of the current sheet that view point (x, y) lands on.
DotPoint PrintDot(float x, float y);

// True when the last query found a printer (DPI X of at least 2).
bool PrinterAnswered();
// The default page at 600 dots per inch as the printer's answer.
void TakeDefaultPage();
// Printable width and length in mm: dot size times resolution.
float PrintableWidth();
float PrintableLength();

}  // namespace graphics
