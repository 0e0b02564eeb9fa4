// Key-stream uses of the kernel, forwarded to the window layer.
#include "graphics/platform_keys.h"

#include "graphics/pens.h"
#include "ui/platform/window.h"

namespace graphics {

// Only a picture going to the screen gives way to a key: a file, a printer or
// the extents measured for them must receive the whole picture, and the key
// stays queued for the menu after them.
bool KeyWaiting() {
  return TheDrawingSettings().OutputMode == kOutputScreen && platform::KeyPressed();
}
int WaitKey() { return platform::ReadKey(); }
void Pause(int milliseconds) { platform::Delay(milliseconds); }

}  // namespace graphics
