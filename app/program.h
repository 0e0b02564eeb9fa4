// The program's main sequence: batch work, or start-up, the main loop and
// shutdown. Returns the process exit status.
#pragma once

#include "app/command_line.h"

namespace app {

int RunProgram(const CommandLine& options);

}  // namespace app
