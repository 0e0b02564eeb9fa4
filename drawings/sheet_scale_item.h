// The scale items of the sheet commands and of their output submenu: a scale
// typed into the menu is taken only above 0; otherwise the user is told and
// nothing changes.
#pragma once

#include "ui/menu_table.h"

namespace drawings {

// The value of menu item `item` into `scale`; false, with a message, when it
// is 0 or below.
bool TakeTypedScale(int item, float& scale);

// A sheet command's scale item: the typed value into `setting`, the page
// scale the command keeps, and into SheetScale; the sheet is redrawn.
ui::MenuNext SheetScaleItem(int item, float& setting);

}  // namespace drawings
