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

// Copies the changed part of the screen image to the window now.
void PresentScreen();

}  // namespace platform
