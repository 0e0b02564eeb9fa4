// The SDL back end: one window whose client area shows the screen image, the
// keyboard and mouse turned into the key stream.
#pragma once

#include <string>

namespace platform {

// Sets the hints the program relies on and starts SDL's video. False, with a
// message for the user, when SDL fails or only has an invisible driver (no
// display).
bool InitSdlVideo(std::string& message);

// Binds the SDL back end into the device table (after InitSdlVideo).
void BindSdlDevice();

// Shows the window's close question in a box of the window system: false
// when the box cannot be shown, otherwise `yes` holds the answer. nullptr
// (the default) is SDL's message box; the window tests put in a box that
// cannot be shown, to reach the fallback of SetCloseQuestionFallback.
using CloseBoxProc = bool (*)(bool& yes);
void SetCloseQuestionBox(CloseBoxProc show);

// Copies the changed part of the screen image to the window now.
void PresentScreen();

}  // namespace platform
