// The data inspection: the user points at any object with its letter and sees
// its numbers; a node's or an axis's position can be typed anew, and walls
// open their editor.
#pragma once

namespace model {

// In/out key: the key that opened the inspection; on return the key that left
// it (Esc at the pick, or any key but Enter, Esc, blank, "[" and "]" after an
// object was shown).
void DataMenu(unsigned char& key);

}  // namespace model
