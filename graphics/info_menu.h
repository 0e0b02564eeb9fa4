// The information menu of the "?" key: the program's description, the key
// summary, the interface guide and the user manual.
#pragma once

namespace graphics {

// Shows the menu on the panel and carries out items until another key comes;
// the picture is redrawn after every item and at the end, when the panel
// lines found are written back. Returns the key that ended the menu, "R" for
// a blank.
unsigned char ShowInfoMenu();

}  // namespace graphics
