// Corner marks; see corner_marks.h.
#include "graphics/corner_marks.h"

#include "graphics/printer_output.h"
#include "graphics/printer_state.h"

namespace graphics {

int CornerMarkLength(float dotSizeX) {
  // The 0.001 keeps the length finite for any dot size the query can give.
  return static_cast<int>(5.0f / (dotSizeX + 0.001f));
}

std::array<CornerMark, 4> CornerMarks(int m, int w, int h) {
  return {{
      {{{1, m + 1}, {1, 1}, {m + 1, 1}}},
      {{{w - 1 - m, 1}, {w - 1, 1}, {w - 1, m + 1}}},
      {{{w - 1 - m, h - 1}, {w - 1, h - 1}, {w - 1, h - 1 - m}}},
      {{{1, h - 1 - m}, {1, h - 1}, {m + 1, h - 1}}},
  }};
}

void DrawCornerMarks() {
  const PrinterState& s = ThePrinterState();
  const int m = CornerMarkLength(s.dotSizeX);
  for (const CornerMark& mark :
       CornerMarks(m, static_cast<int>(s.resolutionX), static_cast<int>(s.resolutionY))) {
    PrinterDotPlot(mark[0].x, mark[0].y, 1);
    PrinterDotPlot(mark[1].x, mark[1].y, 0);
    PrinterDotPlot(mark[2].x, mark[2].y, 0);
  }
}

}  // namespace graphics
