// Start of the platform layer; see platform_start.h.
#include "ui/platform/platform_start.h"

#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/pending_drawing.h"
#include "ui/platform/sdl_backend.h"

namespace platform {

// If SDL video fails, the function returns before the thread setting and the script are applied. A
// true secondDrawingThread changes nothing, leaving the default that comes from the core count.
bool StartPlatform(const PlatformOptions& options, std::string& error) {
  if (options.headless) {
    BindHeadlessDevice(options.width, options.height);
  } else {
    if (!InitSdlVideo(error)) return false;
    BindSdlDevice();
  }
  if (!options.secondDrawingThread) SetSecondDrawingThread(false);
  LoadKeyScript(options.script);
  return true;
}

}  // namespace platform
