// The print items of the export menu and of the output submenu. Printing
// installs its commands in these hooks; until it does, each tells the user in
// the panel that printing is not available yet.
#pragma once

namespace drawings {

// The export menu's print item (and Ctrl-P): runs with the menu's key
// variable. A key handed back other than Enter, Escape, "[" and "]" leaves
// the export menu with that key.
using ExportPrintProc = void (*)(unsigned char& key);
extern ExportPrintProc ExportPrintCommand;

// The output submenu's print item, on the sheet or picture shown; the
// submenu sets the printing orientation back to 0 and redraws after it.
using SheetPrintProc = void (*)();
extern SheetPrintProc SheetPrintItem;

// The defaults: the "not available yet" message and a key; the export menu's
// default hands back Escape, so that the menu is shown again.
void PrintingNotAvailable(unsigned char& key);
void SheetPrintingNotAvailable();

// Puts the defaults back (tests).
void ResetPrintItems();

}  // namespace drawings
