// The outlines of the printed sheets over the picture on the screen, for the
// export-menu path: each rectangle is the part of the view plane that the
// printer puts on that sheet.
#pragma once

#include "graphics/geometry.h"

namespace graphics {

// The view rectangle that lands on sheet (i, j) with the values of the last
// PrintSetup (x1 <= x2, y1 <= y2).
ViewRect SheetFrame(int i, int j);

// Every sheet's rectangle as a closed outline in colour 2, drawn through to
// the screen at view depth 0; colour 15 afterwards. A key waiting after a
// frame stops the drawing. Returns the number of frames drawn.
int ShowSheetFrames();

}  // namespace graphics
