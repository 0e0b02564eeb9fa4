// The redraw pipeline: the application's picture followed by the kernel's
// decorations (axes triad, grid, working-plane axes), and the redraw of every
// window of a layout.
#pragma once

namespace graphics {

// WID_RIS, then slot 0 takes the orientation, then the decorations, then the
// picture is copied to the window.
void Redraw();

// Redraw, then the current menu is drawn again over the panel.
void RedrawWithMenu();

// The decorations alone: axes triad, grid and working-plane axes.
void DrawDecorations();

// Windows of the layout the current window belongs to: {1}, {2, 3} or {4 … 7}.
struct LayoutWindows {
  int first = 1;
  int last = 1;
};
LayoutWindows WindowsOfLayout(int window);

// Every window of the current layout selected and redrawn in turn, then the
// current window selected and redrawn again.
void RedrawLayout();

}  // namespace graphics
