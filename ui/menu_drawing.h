// Drawing the menu panel: bevelled buttons with their labels, the arrow glyphs
// of the navigation pad, the title and the items of the current menu.
#pragma once

namespace ui {

// Draws the current menu (TheMenuState(): items 0 … itemCount, buttons) over
// the panel and puts the viewport back on the drawing window.
void DrawMenu();

}  // namespace ui
