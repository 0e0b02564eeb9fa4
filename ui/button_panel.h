// The button panel of the menu: the title strip, nine item boxes, four
// function buttons and the navigation pad, and finding the button under a click.
#pragma once

#include "ui/key_codes.h"
#include "ui/menu_state.h"

namespace ui {

// Buttons of the panel, in the order the clicks search them.
inline constexpr int kTitleButton = 0;
inline constexpr int kFirstItemButton = 1;       // 1 … 9: the item boxes
inline constexpr int kFirstFunctionButton = 10;  // "/", ";", "X", "?"
inline constexpr int kFirstPadButton = 14;       // 14 … 22: navigation pad, row by row
inline constexpr int kPanelButtonCount = 23;

// Rebuilds TheMenuState().buttons for its layout.
void BuildMenuButtons();

// Index of the last button whose rectangle holds client pixel (x, y), or -1.
int FindMenuButton(int x, int y);

}  // namespace ui
