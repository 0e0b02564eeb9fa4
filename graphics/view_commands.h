// The character commands of view control (B, R, V, Z, E, G, window layouts,
// arrow modes, fill mode, language, ...), shared by the menu key reader and
// the cursor.
#pragma once

namespace graphics {

// True for a key ViewKey carries out.
bool IsViewCommand(unsigned char key);

// True for a key ViewKey carries out that also works while the cursor runs.
bool IsCursorViewCommand(unsigned char key);

// Carries out one character command; other keys do nothing.
void ViewKey(unsigned char key);

// Key B: slot 0's orientation, fit, slot 0 saved.
void FitCurrentWindow();
// Key R: the whole client area cleared and the current window drawn again.
void FullRepaint();
// Key G: the working plane's depth asked for and applied.
void PlaneDepthCommand();

}  // namespace graphics
