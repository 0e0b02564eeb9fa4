// The output submenu of the sheet commands and of the house view: print the
// picture shown, write it to a file through the export menu, or change the
// sheet's scale.
#pragma once

#include <string_view>

namespace drawings {

// The menu loop under `title` (trilingual). Item 4 writes the sheet shown as
// PDF or SVG. Item 3 edits `scale`, the sheet
// scale the caller draws with (a value of 0 or below is refused with a
// message); the picture is redrawn after printing and after a new scale.
// Choosing item 2 runs the export menu and returns with the key it left; any
// other key no item takes returns at once. `key` is that key.
void OutputSubmenu(std::string_view title, float& scale, unsigned char& key);

// The log tables' submenu: the same, and the cut list file (item 5) and the
// price per cubic metre its material order is costed with (item 6, 0 or
// above).
void TablesOutputSubmenu(std::string_view title, float& scale, unsigned char& key);

// The same without the scale item, for a picture drawn in model units
// (the house); its item 3 writes the picture as PDF or SVG.
void OutputSubmenu(std::string_view title, unsigned char& key);

}  // namespace drawings
