// Text output and text-line geometry of the menu panel, shared by the menu,
// the panel lines and the entry editors.
#pragma once

#include <string_view>

#include "ui/menu_state.h"

namespace ui {

// Baseline of panel text line n (0 … 3), relative to PanelTop.
int PanelLineBaseline(int line);

// Draws `text` with the stroke font at (x, baseline) of the current viewport,
// characters LineHeight high and `charWidth` wide, in the current colour.
void DrawPanelText(std::string_view text, int x, int baseline, int charWidth);

// As DrawPanelText, squeezed into at most `maxWidth` pixels.
void DrawPanelTextInBox(std::string_view text, int x, int baseline, int charWidth, int maxWidth);

// Fills the panel area (from two rows above PanelTop to the bottom, full
// width) with the background, on the screen and in the colour buffer. The
// viewport must include that area; the current colour becomes 0.
void ClearPanelArea();

// Viewport over the panel text lines: from (0, PanelTop) to the bottom-right
// corner of the client area, so panel coordinates are relative to PanelTop.
void ClipToPanelLines();

// Viewport back on the current drawing window, inside its frame, as the view
// layer installs it; without one, the whole client area.
void RestoreDrawingViewport();
void SetViewportRestorer(ViewportRestorer restorer);

}  // namespace ui
