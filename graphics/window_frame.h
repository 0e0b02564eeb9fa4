// The frame every picture starts with: screen areas recomputed, the current
// window cleared and framed, and the mark that shows which window has the
// keys.
#pragma once

namespace graphics {

// Frame buffer reset, menu layout and drawing area from the client size, the
// current window selected, cleared and framed, clipping to its inset
// rectangle, and the window mark.
void DrawWindowFrame();

// The shift step from the current window's size and the chosen divisor
// (selecting a window resets it to a quarter).
void ApplyShiftDivisor();

// Menu layout and drawing area from the client size, without drawing.
void ComputeScreenAreas();

// The mark of the current window: a filled box and "0" in its top-left corner.
void MarkWindow();

// Clears the client rectangle left … right, top … bottom (inclusive) to the
// background on the screen and in the colour buffer; the viewport is left on
// that rectangle.
void ClearScreenRect(int left, int top, int right, int bottom);

}  // namespace graphics
