// The program's mutable state, listed in one place and put back to what the
// program holds before start-up.
#pragma once

namespace app {

// Every state holder and hook of every layer back to its start value, bottom
// up: what start-up, a command or a test changed is gone. The window, the
// raster device's buffers and the stroke font are resources, not state: they
// stay as they are (a headless screen is started by the tests themselves).
void ResetProgramState();

}  // namespace app
