// Panel text output; see panel_text.h.
#include "ui/panel_text.h"

#include "ui/menu_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"

namespace ui {

int PanelLineBaseline(int line) {
  const MenuLayout& layout = TheMenuState().layout;
  return (layout.buttonRowHeight + 1) * line + layout.buttonRowHeight - layout.lineHeight / 2;
}

void DrawPanelText(std::string_view text, int x, int baseline, int charWidth) {
  platform::TextAt(text, x, baseline, TheMenuState().layout.lineHeight, charWidth);
}

void DrawPanelTextInBox(std::string_view text, int x, int baseline, int charWidth, int maxWidth) {
  platform::TextInBox(text, x, baseline, TheMenuState().layout.lineHeight, charWidth, maxWidth);
}

void ClearPanelArea() {
  const int top = TheMenuState().layout.panelTop - 2;
  const int width = platform::GetMaxX();
  const int height = platform::GetMaxY();
  // Colour 0 is the background under every scheme, so the outline the screen
  // fill draws with the current pen does not show.
  platform::SetColor(0);
  platform::FillBackground(0, top, width, height);  // screen: right and bottom exclusive
  platform::ClearRect(0, top, width - 1, height - 1);
}

void ClipToPanelLines() {
  platform::SetViewPort(0, TheMenuState().layout.panelTop, platform::GetMaxX() - 1,
                        platform::GetMaxY() - 1);
}

void SetViewportRestorer(ViewportRestorer restorer) {
  TheMenuState().restoreDrawingViewport = restorer;
}

void RestoreDrawingViewport() {
  if (const ViewportRestorer restorer = TheMenuState().restoreDrawingViewport) {
    restorer();
    return;
  }
  platform::SetViewPort(0, 0, platform::GetMaxX() - 1, platform::GetMaxY() - 1);
}

}  // namespace ui
