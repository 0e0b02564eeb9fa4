// The program run with a window (or its headless stand-in): start-up with the
// screens, the house picture and the start view, the main loop, and shutdown.
#pragma once

#include "app/command_line.h"

namespace app {

// Returns only when the platform cannot start (the exit status); otherwise
// the program ends through the window's closing with status 0.
// `atEnd`, when given, runs when the program ends: it is registered once the
// window, the kernel and the start project are up, so that they outlive it.
int RunInteractiveProgram(const CommandLine& options, void (*atEnd)() = nullptr);

// Batch work that draws: the start-up on a headless screen without the title
// screens, then `outputs`, whose status is returned (or the platform's, when
// it cannot start; 1 when the start project could not be read).
int RunHeadlessOutputs(const CommandLine& options, int (*outputs)());

}  // namespace app
