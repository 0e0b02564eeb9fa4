// The openings menu: typed, free and figured openings and log splits placed
// in a wall's elevation, the opening editor, deleting openings and the table
// of opening types.
#pragma once

namespace model {

// In/out key: the key that opened the menu; on return the key that left it.
void OpeningsMenu(unsigned char& key);

}  // namespace model
