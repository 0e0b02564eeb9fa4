// The background colour dialog; see background_dialog.h.
#include "graphics/background_dialog.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "base/message_text.h"
#include "graphics/redraw.h"
#include "graphics/view_control.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

// The colours of one scheme. Text, panel and bevels go to the menu state; frame and cursor go to
// the view control.
struct SchemeColours {
  int text;
  int panel;
  int frame;
  int bevelLight;
  int bevelDark;
  int cursor;
};

// Index = scheme. Text 15 is remapped to black on the two light schemes.
constexpr std::array<SchemeColours, kBackgroundSchemes> kSchemes = {{
    {15, 0, 7, 7, 8, 15},
    {15, 0, 7, 7, 8, 15},
    {15, 8, 8, 7, 8, 0},
    {15, 7, 7, 7, 8, 0},
    {15, 15, 7, 7, 8, 0},
}};

void ShowDialogLines() {
  static const base::MessageText heading =
      base::MessageText::Say("         Цвет фона ", "         Background ", "         Kolor t~la ");
  static const base::MessageText next =
      base::MessageText::Say("   ; - следующий", "   ; - next", "   ; - nast~epny");
  static const std::string line1 = base::ToCp866(
      " 1 Черный           4 Светло-серый; 1 Black            4 Light grey;"
      " 1 Czarny           4 Jasnoszary");
  static const std::string line2 = base::ToCp866(
      " 2 Темно-серый      5 Белый; 2 Dark grey        5 White; 2 Ciemnoszary      5 Bia~ly");
  static const std::string line3 = base::ToCp866(" 3 Серый; 3 Grey; 3 Szary");
  const int current = ui::TheMenuState().colours.panelScheme + 1;
  // The line holds a ";" of its own, so it cannot go through the language fields.
  ui::ShowVerbatimLine(0, (heading + base::MessageText::Number(current)).In(base::Language()) +
                              next.In(base::Language()));
  ui::ShowStatusLine(1, line1);
  ui::ShowStatusLine(2, line2);
  ui::ShowStatusLine(3, line3);
}

}  // namespace

void SetBackgroundColours(int scheme) {
  // A scheme outside 0 … 4 leaves every colour as it was.
  if (scheme < 0 || scheme >= kBackgroundSchemes) return;
  const SchemeColours& c = kSchemes[static_cast<std::size_t>(scheme)];
  ui::MenuColours& menu = ui::TheMenuState().colours;
  menu.panelScheme = scheme;
  menu.textColour = c.text;
  menu.panelColour = c.panel;
  menu.bevelLight = c.bevelLight;
  menu.bevelDark = c.bevelDark;
  ViewControl& view = TheViewControl();
  view.frameColour = c.frame;
  view.cursorColour = c.cursor;
}

void ChooseBackground(unsigned char& key) {
  // The panel lines are saved first and written back at the end, so the dialog's lines do not stay
  // on the panel.
  const ui::PanelLineTexts saved = ui::RememberPanelLines();
  for (;;) {
    ShowDialogLines();
    key = ui::ReadAnswerKey();
    // A blank redraws the picture and shows the dialog again. Any other key ends the loop.
    if (key != ' ') break;
    Redraw();
  }
  if (key == ';') {
    const int scheme = ui::TheMenuState().colours.panelScheme;
    // The next scheme wraps around: from scheme 2 the key becomes '4' (scheme 3), and from scheme
    // 4 it becomes '1' (scheme 0).
    key = static_cast<unsigned char>('1' + (scheme + 1) % kBackgroundSchemes);
  }
  // Digits '1' … '5' choose schemes 0 … 4. With any other key the scheme stays, but it is still
  // passed to the platform and the picture is redrawn.
  if (key >= '1' && key <= '0' + kBackgroundSchemes) SetBackgroundColours(key - '1');
  platform::SetBackgroundScheme(ui::TheMenuState().colours.panelScheme);
  Redraw();
  ui::RestorePanelLines(saved);
}

}  // namespace graphics
