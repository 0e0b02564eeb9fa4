// Key-stream uses of the kernel, forwarded to the window layer.
#include "graphics/platform_keys.h"

#include "graphics/pens.h"
#include "ui/platform/window.h"

namespace graphics {

bool KeyWaiting() {
  DrawingSettings& s = TheDrawingSettings();
  if (s.OutputMode == kOutputScreen) return platform::KeyPressed();
  // The extents of a picture must be whole, or the file's frame is wrong.
  if (s.OutputMode == kOutputMeasure) return false;
  if (!s.outputAbandoned && platform::TakeWaitingEscape()) s.outputAbandoned = true;
  return s.outputAbandoned;
}
int WaitKey() { return platform::ReadKey(); }
void Pause(int milliseconds) { platform::Delay(milliseconds); }

}  // namespace graphics
