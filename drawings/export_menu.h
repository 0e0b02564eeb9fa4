// The export menu: printing, or writing the current picture to a file in one
// of six formats, each under a name the user types with the format's
// extension appended, an existing file overwritten only after a "Y".
#pragma once

namespace drawings {

// The menu loop. Items 2 … 9 write a file and show the menu again; the print
// item (also Ctrl-P) shows it again when printing hands back Enter, Escape,
// "[" or "]". Any other key leaves the menu and is returned in `key`.
void ExportMenu(unsigned char& key);

}  // namespace drawings
