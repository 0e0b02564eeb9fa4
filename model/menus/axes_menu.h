// The wall axes and new project menu: creating, moving and deleting axes of
// the plan grid, how walls bind to an axis, the project's section sizes and
// end projection, a new project's even grid, and the language.
#pragma once

namespace model {

// In/out key: the key that opened the menu; on return the key that left it.
void AxesMenu(unsigned char& key);

}  // namespace model
