// The panel's part of the pen thickness dialog that printer, plotter and
// stroke file run before their output: the colour chooser with each colour's
// number of extra strokes, then the spacing of the strokes.
#pragma once

#include "ui/colour_chooser.h"

namespace ui {

// Lets the user edit the kernel's thickness table in the colour chooser
// under "Толщина", the selection starting on `colour`, then asks "Смещение на
// один проход для толстых линий" for the stroke spacing. Returns the status of
// that entry (1 read, 0 empty, −1 cancelled); the spacing changes only when a
// number was read. Start-up installs it as the kernel's thickness screen.
int PenThicknessScreen(int colour, PenTable& thickness, float& spacing);

}  // namespace ui
