// The view menu of the house picture: layer switches, the one wall shown
// alone, shading, its contrast, log colour and buffered drawing, and key 0
// (named in the title) for the output submenu of the picture.
#pragma once

namespace drawings {

// Lets the user point at a wall. Returns the wall's index, or 0 or less
// (−1: the pick ended with another key, which is returned in `key`; −2:
// given up). The object picker is bound here at start-up; the default runs
// the cursor and takes the nearest wall outline.
using WallPicker = int (*)(unsigned char& key);
extern WallPicker PickShownWall;

// The default picker: the cursor, then for a blank or W the wall whose
// outline lies nearest to the cursor on the screen (of equally near ones the
// later); Esc and "[" give up, other keys end the pick with −1.
int PickNearestWall(unsigned char& key);

// The menu loop: items rebuilt before every key, each item's key carried out
// and the picture redrawn; any other key leaves the menu in `key` without a
// redraw.
void HouseViewMenu(unsigned char& key);

}  // namespace drawings
