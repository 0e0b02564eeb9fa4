// The step menu: a step chosen from nine preset values or typed, shared by
// the grid ("X" in menus) and the cursor ("X" at the cursor).
#pragma once

#include <string_view>

namespace graphics {

// Shows `title` (code page 866) with the current `value` and the nine choices
// on the four panel lines, reads one key and sets `value`: "0" 0, "1" 1,
// "2" 2, "3" 0.1, "4" 4, "5" 5, "6" 0.5, "7" 10, "8" 100; "9" or X asks for a
// number; Y chooses the grid colour; other keys leave the value. `key` is the
// key read. The panel lines get their previous texts back.
void StepMenu(std::string_view title, float& value, unsigned char& key);

}  // namespace graphics
