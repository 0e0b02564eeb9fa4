// The dowels submenu of the walls menu: dowels drawn in a wall's elevation
// from two points, moved with or without their heights, and deleted.
#pragma once

namespace model {

// In/out key: the key that opened the submenu; on return the key that left
// it (the walls menu shows itself again for Enter, Esc, "[" and "]" and
// hands any other key on).
void DowelsMenu(unsigned char& key);

}  // namespace model
