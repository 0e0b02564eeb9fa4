// The title picture; see title_picture.h.
#include "graphics/title_picture.h"

#include <string>

#include "base/code_pages.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "ui/menu_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"

namespace graphics {

void DrawTitlePicture() {
  static const std::string name = base::ToCp866("К е л ь м и р а");
  DrawWindowFrame();
  const Viewport& window = TheViewState().viewport;
  const int charWidth = window.width / 2 / static_cast<int>(name.size());
  const int height = charWidth * 3 / 2;
  platform::SetColor(ui::TheMenuState().colours.textColour);
  // Drawing is relative to the window's inset rectangle after the frame.
  platform::TextCentred(name, window.width / 2, window.height / 2 + height / 2, height, charWidth,
                        window.width);
}

}  // namespace graphics
