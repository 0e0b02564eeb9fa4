// Start, reset and end of the graphics kernel as a whole.
#pragma once

namespace graphics {

// First initialisation of the kernel (view, slots, working plane, hooks);
// a second call does nothing.
void InitGraphicsKernel();

// Every kernel state and hook back to its start value; the overflow files are
// deleted. Tests call it between cases.
void ResetGraphicsKernel();

// Program end: the overflow files of the display list are closed and deleted.
void ShutdownGraphicsKernel();

}  // namespace graphics
