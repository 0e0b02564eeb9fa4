// Menu panel drawing; see menu_drawing.h.
#include "ui/menu_drawing.h"

#include <string>

#include "ui/button_panel.h"
#include "ui/menu_state.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/trilingual_text.h"

namespace ui {

namespace {

// Title texts start after nine blanks, clear of the window's corner mark.
constexpr const char* kTitleIndent = "         ";

void DrawBevel(const MenuButton& b, const MenuColours& colours) {
  // Light edges left and top, dark edges right and bottom, one pixel inside.
  platform::SetColor(colours.bevelLight);
  platform::Line(b.left + 1, b.bottom - 1, b.left + 1, b.top + 1);
  platform::Line(b.left + 1, b.top + 1, b.right - 1, b.top + 1);
  platform::SetColor(colours.bevelDark);
  platform::Line(b.right - 1, b.top + 1, b.right - 1, b.bottom - 1);
  platform::Line(b.right - 1, b.bottom - 1, b.left + 1, b.bottom - 1);
}

// An arrow centred in the button, pointing along (dx, dy): a shaft of 2s and a
// head of two diagonal strokes of length s.
void DrawArrow(const MenuButton& b, int dx, int dy, int s) {
  const int cx = (b.left + b.right) / 2;
  const int cy = (b.top + b.bottom) / 2;
  const int tipX = cx + dx * s;
  const int tipY = cy + dy * s;
  platform::Line(cx - dx * s, cy - dy * s, tipX, tipY);
  const int d = (s * 7 + 5) / 10;  // s / sqrt(2): each head stroke is s long
  // The head's strokes go back from the tip, spread to both sides of the shaft.
  platform::Line(tipX, tipY, tipX - dx * d - dy * d, tipY - dy * d - dx * d);
  platform::Line(tipX, tipY, tipX - dx * d + dy * d, tipY - dy * d + dx * d);
}

}  // namespace

void DrawMenu() {
  MenuState& state = TheMenuState();
  const MenuLayout& layout = state.layout;
  const MenuColours& colours = state.colours;
  const int width = platform::GetMaxX();
  const int height = platform::GetMaxY();

  platform::SetBackgroundScheme(colours.panelScheme);
  platform::SetViewPort(0, 0, width - 1, height - 1);
  ClearPanelArea();

  for (int i = 0; i < state.buttonCount; ++i) {
    const MenuButton& b = state.buttons[static_cast<std::size_t>(i)];
    DrawBevel(b, colours);
    if (!b.label.empty()) {
      platform::SetColor(colours.textColour);
      DrawPanelTextInBox(b.label, b.left + 4, (b.top + b.bottom + layout.lineHeight) / 2,
                         layout.charWidth, b.right - b.left - 2);
    }
  }

  platform::SetColor(colours.textColour);
  if (state.buttonCount >= kPanelButtonCount) {
    const int s = (layout.panelHeight / 3) / 4;
    const auto pad = [&](int row, int column) -> const MenuButton& {
      return state.buttons[static_cast<std::size_t>(kFirstPadButton + row * 3 + column)];
    };
    DrawArrow(pad(0, 1), 0, -1, s);
    DrawArrow(pad(1, 0), -1, 0, s);
    DrawArrow(pad(1, 2), 1, 0, s);
    DrawArrow(pad(2, 1), 0, 1, s);
  }

  const MenuButton& title = state.buttons[kTitleButton];
  const MenuItem& titleItem = state.items[0];
  const std::string titleText = state.notice.empty() ? titleItem.text + titleItem.valueText
                                                     : SelectLanguageField(state.notice);
  DrawPanelTextInBox(kTitleIndent + titleText, title.left + 1, title.bottom - 5, layout.charWidth,
                     2 * (layout.columnWidth - layout.charWidth));
  for (int k = 1; k <= state.itemCount && k <= 9; ++k) {
    const MenuButton& box = state.buttons[static_cast<std::size_t>(kFirstItemButton + k - 1)];
    const MenuItem& item = state.items[static_cast<std::size_t>(k)];
    const std::string text = " " + std::to_string(k) + " " + item.text + item.valueText;
    DrawPanelTextInBox(text, box.left + 1, box.bottom - 5, layout.charWidth,
                       layout.columnWidth - layout.charWidth);
  }
  RestoreDrawingViewport();
}

}  // namespace ui
