// Window layout keys: one window ("!"), two ("@"), four ("$"), the next
// window (TAB), fitting and redrawing every window (Ctrl-B, Ctrl-R) and the
// menu type ("/", "%").
#pragma once

namespace graphics {

void SingleWindowLayout();
void TwoWindowLayout();
void FourWindowLayout();
// Only with more than one window: 2, 3, 2, … or 4, 5, 6, 7, 4, …
void NextWindow();
void FitLayout();
void SwitchMenuType();

}  // namespace graphics
