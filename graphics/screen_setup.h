// Setting up the screen: the device and layout numbers once after the
// window opens, and the drawing window rebuilt (scheme, frame, mark)
// whenever the screen must be drawn afresh.
#pragma once

namespace graphics {

// Device, menu layout and screen areas, the screen rebuilt, the view scales
// back to 1, the window mark white and the Latin input alphabet.
void InitScreen();

// Frame buffer reset, areas from the current client size, the background
// scheme of the panel applied, the drawing window cleared and framed, and
// the window mark.
void ResetScreen();

}  // namespace graphics
