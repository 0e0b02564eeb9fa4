// The cursor's position box; see cursor_status.h.
#include "graphics/cursor_status.h"

#include <algorithm>
#include <cmath>

#include "base/code_pages.h"
#include "base/number_format.h"
#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/menu_state.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/trilingual_text.h"

namespace graphics {

// Both texts are converted to code page 866 once, on the first call.
std::array<std::string, 4> CursorStatusLines(float lx, float ly, float lz) {
  static const std::string mouseOff =
      base::ToCp866("/ - отключить мышку;/ - mouse off;/ - wy~l~acz mysz");
  static const std::string mouseOn =
      base::ToCp866("/ - включить мышку;/ - mouse on;/ - w~l~acz mysz");
  const Point3 world = LocalToWorld(lx, ly, lz);
  // Each line gives the local label and value, then the world axis and value, each as
  // FormatNumber(value, 8, 3).
  auto line = [](const char* local, float l, const char* axis, float w) {
    return std::string(local) + base::FormatNumber(l, 8, 3) + axis + base::FormatNumber(w, 8, 3);
  };
  return {line("Xr", lx, " X", world.x), line("Yr", ly, " Y", world.y),
          line("Zr", lz, " Z", world.z),
          ui::SelectLanguageField(TheCursorState().mouseSteering != 0 ? mouseOff : mouseOn)};
}

void CursorStatus(float lx, float ly, float lz) {
  constexpr int kBoxCharacters = 20;
  const ui::MenuLayout& layout = ui::TheMenuState().layout;
  // The box's character width is 0.6 of the menu's character width, rounded, and never less than 5
  // pixels. For example, a charWidth of 8 gives nearbyint(4.8) = 5, and a charWidth of 12 gives 7.
  const int w = std::max(5, static_cast<int>(std::nearbyint(0.6 * layout.charWidth)));
  const int right = platform::GetMaxX() - 1;
  const int bottom = platform::GetMaxY() - 1;
  // There are 20 characters of w + 1 pixels each, ending at right. For example, w = 5 gives 120
  // pixels, so left = right − 119.
  const int left = right + 1 - kBoxCharacters * (w + 1);
  // The box starts at the bottom of the drawing area, so the cursor lines in the window are not
  // covered.
  const int top = TheViewState().drawingArea.bottom;
  ClearScreenRect(left, top, right, bottom);
  platform::SetColor(15);
  const std::array<std::string, 4> lines = CursorStatusLines(lx, ly, lz);
  for (int n = 0; n < 4; ++n) {
    platform::TextAt(lines[static_cast<std::size_t>(n)], 1, ui::PanelLineBaseline(n),
                     layout.lineHeight, w + 1);
  }
  // The clip is set back to the window after the clear and the text.
  ClipToWindow();
}

}  // namespace graphics
