// The export menu: printing, or writing the current picture to a file in one
// of six formats, each under a name the user types with the format's
// extension appended, an existing file overwritten only after a "Y".
#pragma once

namespace drawings {

// The menu loop. Items 2 … 7 write a file, item 8 every sheet of the kind
// shown as PDF or SVG, item 9 opens the files made of the house's data (the
// cut list .csv, the 3D model .glb or .ifc); each shows the menu again. The
// print item (also Ctrl-P) shows it again when printing hands back Enter, Escape,
// "[" or "]". Any other key leaves the menu and is returned in `key`.
void ExportMenu(unsigned char& key);

}  // namespace drawings
