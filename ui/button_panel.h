// The button panel of the menu: the title strip, nine item boxes, four
// function buttons and the navigation pad, and finding the button under a click.
#pragma once

#include "ui/menu_state.h"

namespace ui {

// Buttons of the panel, in the order the clicks search them.
inline constexpr int kTitleButton = 0;
inline constexpr int kFirstItemButton = 1;       // 1 … 9: the item boxes
inline constexpr int kFirstFunctionButton = 10;  // "/", ";", "X", "?"
inline constexpr int kFirstPadButton = 14;       // 14 … 22: navigation pad, row by row
inline constexpr int kPanelButtonCount = 23;

// Extended codes the pad's arrow and page buttons carry.
inline constexpr unsigned char kExtUp = 72;
inline constexpr unsigned char kExtDown = 80;
inline constexpr unsigned char kExtLeft = 75;
inline constexpr unsigned char kExtRight = 77;
inline constexpr unsigned char kExtPageUp = 73;
inline constexpr unsigned char kExtPageDown = 81;

// Rebuilds TheMenuState().buttons for its layout.
void BuildMenuButtons();

// Index of the last button whose rectangle holds client pixel (x, y), or -1.
int FindMenuButton(int x, int y);

}  // namespace ui
