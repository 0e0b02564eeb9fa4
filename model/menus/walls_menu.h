// The walls menu: walls made between nodes of the axis grid, the wall editor,
// deleting walls, the four project-wide course and notch options, and the
// dowels and beams submenus.
#pragma once

namespace model {

// In/out key: the key that opened the menu; on return the key that left it.
void WallsMenu(unsigned char& key);

}  // namespace model
