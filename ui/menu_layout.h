// Layout numbers of the menu panel (line height, button rows, column width,
// character width), derived from the client size.
#pragma once

#include "ui/menu_state.h"

namespace ui {

// Default number of text lines per screen height.
inline constexpr int kTextLinesPerScreen = 50;

// The layout for a client area of `width` × `height` pixels.
MenuLayout ComputeMenuLayout(int width, int height);

// Recomputes TheMenuState().layout from the current client size of the device.
void ComputeMenuLayout();

}  // namespace ui
