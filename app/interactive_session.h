// The program run with a window (or its headless stand-in): start-up with the
// screens, the house picture and the start view, the main loop, and shutdown.
#pragma once

#include "app/command_line.h"

namespace app {

// Returns only when the platform cannot start (the exit status); otherwise
// the program ends through the window's closing with status 0.
int RunInteractiveProgram(const CommandLine& options);

}  // namespace app
