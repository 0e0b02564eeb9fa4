// Menu panel layout; see menu_layout.h.
#include "ui/menu_layout.h"

#include <algorithm>

#include "ui/platform/raster_device.h"

namespace ui {

MenuLayout ComputeMenuLayout(int width, int height) {
  MenuLayout layout;
  layout.clientWidth = width;
  layout.clientHeight = height;
  // Never below 7 pixels: a height of 480 gives 480 / 50 - 2 = 7, and 1080 gives 19.
  layout.lineHeight = std::max(height / kTextLinesPerScreen - 2, 7);
  layout.buttonRowHeight = 2 * layout.lineHeight - 1;
  layout.panelHeight = 8 * layout.lineHeight;
  // Three columns share the width left beside the square pad: (640 - 56) / 3 = 194.
  layout.columnWidth = (width - layout.panelHeight) / 3;
  // Character width steps up with the client width, from 7 up to 16 above 1500 pixels.
  layout.charWidth = width > 1500   ? 16
                     : width > 1200 ? 14
                     : width > 1000 ? 12
                     : width > 800  ? 10
                                    : 7;
  layout.panelTop = height - layout.panelHeight;
  return layout;
}

void ComputeMenuLayout() {
  TheMenuState().layout = ComputeMenuLayout(platform::GetMaxX(), platform::GetMaxY());
}

}  // namespace ui
