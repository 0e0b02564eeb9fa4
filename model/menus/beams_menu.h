// The beams submenu of the walls menu: beams placed one after another between
// two parallel axes in the plane of the first, the beam editor, and deleting
// beams.
#pragma once

namespace model {

// In/out key: the key that opened the submenu; on return the key that left
// it (the walls menu shows itself again for Enter, Esc, "[" and "]" and
// hands any other key on).
void BeamsMenu(unsigned char& key);

}  // namespace model
