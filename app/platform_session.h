// Starting the platform layer from the command line: window or headless,
// key script, then the window and its drawing buffers.
#pragma once

#include <optional>

#include "app/command_line.h"

namespace app {

// Reads and parses the key script, binds the back end (SDL window, or the
// in-memory screen with --headless). Nothing when all is well; otherwise the
// exit status, after a message on standard error: 2 for an unusable key
// script, 1 when a window was wanted and there is no display.
std::optional<int> StartPlatform(const CommandLine& options);

// Palette, window, drawing context and buffers, in the order of program
// initialisation and screen set-up.
void OpenMainWindow();

}  // namespace app
