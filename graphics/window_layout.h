// The drawing area of the client and the seven windows laid out in it: one
// window, two side by side (2, 3) or four quarters (4 … 7).
#pragma once

#include "graphics/view_state.h"

namespace graphics {

// Part of a client area of clientWidth × clientHeight left to pictures when
// the menu lines take menuHeight pixels at the bottom; the left button panel
// and its right margin take room only while it is shown.
DrawingArea ComputeDrawingArea(int clientWidth, int clientHeight, int menuHeight,
                               bool buttonPanelShown);

// Rectangle of window k (1 … 7) of the layout in `area`; other k give window 1.
Viewport WindowRectangle(int k, const DrawingArea& area);

// Makes window k current: erases the old window's mark, takes k's rectangle,
// origin and shift steps, clips to its inset rectangle and, except for window
// 1, restores window slot k. k outside 1 … 7 keeps the previous window.
void SelectWindow(int k);

// Clipping to the inset rectangle of the current window.
void ClipToWindow();
// Clipping to the whole current window, inset included.
void ClipToWholeWindow();

}  // namespace graphics
