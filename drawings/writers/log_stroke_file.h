// The log stroke file of the file menu (.UGF): every log of the log table as
// its elevation sketch in world coordinates, written as pen moves and draws
// by the kernel's own DevicePlot hook, independent of the current picture.
#pragma once

#include <cstdio>

namespace drawings {

// The header "  X  Y   PenNo", each log in log order through the
// vector-device output (no screen replay) with the device colour in force as
// pen, and the end line "  0  0  -1".
void WriteLogStrokeFile(std::FILE* file);

}  // namespace drawings
