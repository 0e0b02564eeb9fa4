// Recalling and saving views with the keys V and Ctrl-V: a prompt over the
// picture with the triads of the nine views to choose from.
#pragma once

namespace graphics {

// Draws the digits 1 … 9 and the axes triad of each saved view (set 1) or
// standard view (set 0) along the top of the client area; the view in force
// is kept.
void ShowNineViews(int set);

// "V": recall a saved view (1 … 9) or, after "0", a standard view (1 … 9).
// The window's slot and slot 0 take the result; other keys change nothing.
void RecallViewMenu();

// Ctrl-V: save the view in force as saved view 1 … 9 (and as window d's view
// for d = 1 … 7).
void SaveViewMenu();

}  // namespace graphics
