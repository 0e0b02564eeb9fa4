// The position box of the cursor at the right end of the menu panel: plane
// and world coordinates and how to switch mouse steering.
#pragma once

#include <array>
#include <string>

namespace graphics {

// The four lines of the box (code page 866) for local (lx, ly, lz).
std::array<std::string, 4> CursorStatusLines(float lx, float ly, float lz);

// Clears the box and writes the lines.
void CursorStatus(float lx, float ly, float lz);

}  // namespace graphics
