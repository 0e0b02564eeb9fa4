// The colour chooser; see colour_chooser.h.
#include "ui/colour_chooser.h"

#include <algorithm>
#include <string>

#include "base/code_pages.h"
#include "base/number_format.h"
#include "ui/key_codes.h"
#include "ui/menu_state.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/platform/window.h"
#include "ui/trilingual_text.h"

namespace ui {

namespace {

// Pixel positions inside the panel lines. Swatches fill rows 2 … 16, with their frame one pixel
// outside at 1 and 17; the colour number, the marker, the pen number and the legend sit on the
// baselines below.
constexpr int kFirstColumn = 84;
constexpr int kSwatchTop = 2;
constexpr int kSwatchBottom = 16;
constexpr int kNumberBaseline = 25;
constexpr int kPenBaseline = 39;
constexpr int kMarkerBaseline = 32;
constexpr int kLegendBaseline = 53;
constexpr int kTextHeight = 7;
// Colours 0 … 7 are drawn dashed and 8 … 15 solid, matching the two halves of the legend.
constexpr int kFirstDashed = 0;
constexpr int kLastDashed = 7;

struct Layout {
  int column = 1;     // width of a colour's column
  int charWidth = 1;  // column / 5
  // Left edge of a colour's column; for example, colour 3 with 32-pixel columns starts at 84 + 96
  // = 180.
  int X(int colour) const { return kFirstColumn + colour * column; }
};

int TextColour() { return TheMenuState().colours.textColour; }
int PanelColour() { return TheMenuState().colours.panelColour; }

void Text(const Layout& l, std::string_view text, int x, int baseline) {
  platform::TextAt(text, x, baseline, kTextHeight, l.charWidth);
}

// The swatch is filled with horizontal lines. Dashed colours skip the even rows and use line style
// 1, so they look hatched. The frame and the number are then drawn in the text colour.
void DrawSwatch(const Layout& l, int colour) {
  const int x = l.X(colour);
  platform::SetColor(colour);
  const bool dashed = colour >= kFirstDashed && colour <= kLastDashed;
  platform::SetLineStyle(dashed ? 1 : 0, 0, 1);
  for (int y = kSwatchTop; y <= kSwatchBottom; ++y) {
    if (dashed && y % 2 == 0) continue;
    platform::Line(x + 2, y, x + l.column - 2, y);
  }
  // The line style is reset so the frame and all later lines are solid.
  platform::SetLineStyle(0, 0, 1);
  platform::SetColor(TextColour());
  platform::Line(x + 1, kSwatchTop - 1, x + l.column - 1, kSwatchTop - 1);
  platform::Line(x + l.column - 1, kSwatchTop - 1, x + l.column - 1, kSwatchBottom + 1);
  platform::Line(x + l.column - 1, kSwatchBottom + 1, x + 1, kSwatchBottom + 1);
  platform::Line(x + 1, kSwatchBottom + 1, x + 1, kSwatchTop - 1);
  Text(l, base::FormatInteger(colour, 2), x + 8, kNumberBaseline);
}

// Called with the text colour to show the numbers and with the panel colour to erase them before
// one changes.
void DrawPens(const Layout& l, const PenTable& pens, int colour) {
  platform::SetColor(colour);
  for (int i = 0; i < kChooserColours; ++i) {
    Text(l, base::FormatInteger(pens[static_cast<std::size_t>(i)], 2), l.X(i) + 8, kPenBaseline);
  }
}

// Same draw/erase pairing as the pens: the text colour shows the marker, the panel colour removes
// it.
void DrawMarker(const Layout& l, int selection, int colour) {
  platform::SetColor(colour);
  Text(l, "=====", l.X(selection) + 2, kMarkerBaseline);
}

// Twenty columns span the window; for example, GetMaxX 639 gives 31-pixel columns and 6-pixel
// characters. The max(…, 1) keeps both widths positive in a tiny window.
Layout DrawChooser(std::string_view title) {
  ClearMenuPanel();
  ClipToPanelLines();
  Layout l;
  l.column = std::max(platform::GetMaxX() / 20, 1);
  l.charWidth = std::max(l.column / 5, 1);
  for (int i = 0; i < kChooserColours; ++i) DrawSwatch(l, i);
  static const std::string colourLabel = base::ToCp866(" Цвет; Colour; Kolor");
  platform::SetColor(TextColour());
  Text(l, SelectLanguageField(colourLabel), 1, kNumberBaseline);
  Text(l, SelectLanguageField(title), 1, kPenBaseline);
  return l;
}

}  // namespace

void ChooseColour(std::string_view title, bool editPens, int& colour, PenTable& pens) {
  static const std::string legend = base::ToCp866(
      "                      Штриховые линии                   Сплошные линии;"
      "                      Dashed lines                      Solid lines;"
      "                      Linie kreskowe                    Linie ci~ag~le");
  // The incoming selection is clamped into 0 … 15, so 20 becomes 15 and −3 becomes 0.
  int s = colour < 0 ? 0 : (colour >= kChooserColours ? kChooserColours - 1 : colour);
  // The colour stays −1 unless a choosing key sets it, so every other way out reports giving up.
  colour = -1;
  bool redraw = true;
  Layout l;
  for (;;) {
    if (redraw) {
      l = DrawChooser(title);
      redraw = false;
    }
    // Pens and legend are drawn on every pass because Up and Down erased the pens before changing
    // one.
    if (editPens) DrawPens(l, pens, TextColour());
    platform::SetColor(TextColour());
    Text(l, SelectLanguageField(legend), kFirstColumn, kLegendBaseline);
    DrawMarker(l, s, TextColour());
    const unsigned char key = platform::ReadKey();
    // The marker is erased as soon as a key arrives, so a move leaves no trace at the old place.
    DrawMarker(l, s, PanelColour());
    // A 0 announces an extended key, whose code is the next key read.
    if (key == 0) {
      const unsigned char code = platform::ReadKey();
      int& pen = pens[static_cast<std::size_t>(s)];
      if (code == kExtLeft && s > 0) --s;
      if (code == kExtRight && s < kChooserColours - 1) ++s;
      // The old numbers are wiped before the change, so the previous digits are not left under the
      // new ones.
      if (editPens && (code == kExtUp || code == kExtDown)) {
        DrawPens(l, pens, PanelColour());
        pen += code == kExtUp ? 1 : -1;
      }
      continue;
    }
    // The number entry uses the panel, so the whole chooser is drawn again afterwards.
    if (key == ' ' && editPens) {
      int status = kEntryEmpty;
      EditValueInt(SelectLanguageField(title) + " = ", pens[static_cast<std::size_t>(s)], status);
      redraw = true;
      continue;
    }
    if (key == kEscape || key == '[') break;
    // A blank reaches this point only without editPens, because the branch above takes it
    // otherwise.
    if (key == kEnter || key == ']' || key == ' ') {
      colour = s;
      break;
    }
  }
  // Both exits restore the text colour and the drawing viewport.
  platform::SetColor(TextColour());
  RestoreDrawingViewport();
}

}  // namespace ui
