// The stroke file (.UGF): the current picture as 2D pen moves and draws in
// view coordinates, one line per move or draw, written by the kernel's own
// DevicePlot hook while the picture goes through the vector-device output
// (dashes for colours 0 … 7, parallel strokes for thick pens, texts as
// strokes).
#pragma once

#include <cstdio>

namespace drawings {

inline constexpr const char* kStrokeFileHeader = "     X     Y  PenNo";

// The pen thickness dialog, the editable header, the picture composed again
// by WID_RIS in device output mode, and the end mark " 0.00  0.00 -1".
void WriteStrokeFile(std::FILE* file);

}  // namespace drawings
