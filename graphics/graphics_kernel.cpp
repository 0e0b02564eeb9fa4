// Start, reset and end of the graphics kernel; see graphics_kernel.h.
#include "graphics/graphics_kernel.h"

#include "graphics/device_output.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/primitives.h"
#include "graphics/printer_state.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"

namespace graphics {

// Initialisation is left entirely to the view kernel.
void InitGraphicsKernel() { InitViewKernel(); }

// Each kernel part is reset in turn; ResetDisplayList also closes and deletes the overflow files.
void ResetGraphicsKernel() {
  ResetViewState();
  ResetViewHooks();
  ResetDisplayList();
  ResetDrawingSettings();
  ResetOutputHooks();
  ResetDeviceOutput();
  ResetPrinterState();
  ResetWorldPen();
}

// The display list's overflow files are the only resource released at program end.
void ShutdownGraphicsKernel() { ReleaseDisplayList(); }

}  // namespace graphics
