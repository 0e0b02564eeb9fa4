// The small L-shaped marks printed at the four corners of the printable
// area of every sheet of the export-menu path.
#pragma once

#include <array>

#include "graphics/print_layout.h"

namespace graphics {

// One mark: a move to the first point, lines to the second and third.
using CornerMark = std::array<DotPoint, 3>;

// Length of a mark's arms in dots, about 5 mm.
int CornerMarkLength(float dotSizeX);

// The four marks for arms of m dots on a printable area of w × h dots.
std::array<CornerMark, 4> CornerMarks(int m, int w, int h);

// The marks of the current printer, drawn with PrinterDotPlot.
void DrawCornerMarks();

}  // namespace graphics
