// Keys for menus: the replaceable menu key reader and the translation of a
// click on a panel button into that button's key.
#pragma once

#include "ui/menu_state.h"

namespace ui {

// Installs the reader menus take their keys through (the view-control reader);
// nullptr puts DefaultMenuKeyReader back.
void SetMenuKeyReader(MenuKeyReader reader);

// One menu key through the installed reader.
unsigned char ReadMenuKey();

// One byte of the key stream as the panel sees it: a key queued by a button
// comes first; otherwise the next byte of the key stream, where a left click
// (a blank) over a button becomes that button's key. A button with an
// extended code gives 0 and queues its code, so that it reads exactly like the
// extended key typed on the keyboard.
unsigned char ReadButtonKey();

// The reader in force until view control installs its own: ReadButtonKey, with
// an extended key read completely and reported as 0 (nothing to steer).
unsigned char DefaultMenuKeyReader();

}  // namespace ui
