// Key-stream uses of the kernel, forwarded to the window layer.
#include "graphics/platform_keys.h"

#include "ui/platform/window.h"

namespace graphics {

bool KeyWaiting() { return platform::KeyPressed(); }
int WaitKey() { return platform::ReadKey(); }
void Pause(int milliseconds) { platform::Delay(milliseconds); }

}  // namespace graphics
