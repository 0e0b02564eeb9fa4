// State of the menu panel: the menu items, the button panel, the layout
// numbers, the menu colours, the panel lines and the input alphabet.
#pragma once

#include <array>
#include <string>

namespace ui {

// One menu entry; entry 0 is the title, 1 … 9 the items. Texts are already in
// the current language and hold at most kMenuTextLength characters.
struct MenuItem {
  std::string text;
  std::string valueText;  // appended to the text when drawn
  int editable = 0;       // 1: choosing the item opens value editing
  float value = 0.0f;
  // What the item was filled from, so that a language change can show it
  // again in the new language: the trilingual text and the shown number.
  std::string source;
  float shownValue = 0.0f;
  int valueWidth = 0;  // 0: no number shown
  int valueDecimals = 0;
};

// A clickable box of the panel. The rectangle is in client pixels; a point
// belongs to it when left <= x < right and top <= y < bottom.
struct MenuButton {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  unsigned char key = 0;          // key character given by a click
  unsigned char extendedKey = 0;  // extended code (arrows, pages), 0 if none
  std::string label;
};

// Panel geometry for the client size, from ComputeMenuLayout.
struct MenuLayout {
  int clientWidth = 640;
  int clientHeight = 480;
  int lineHeight = 7;        // L
  int buttonRowHeight = 13;  // R = 2L - 1
  int panelHeight = 56;      // P = 8L
  int columnWidth = 194;     // C = (W - P) div 3
  int charWidth = 7;
  int panelTop = 424;  // H - P; the panel starts two rows above
};

// Palette indices of the panel; the background dialog changes them.
struct MenuColours {
  int panelScheme = 0;  // background scheme applied when the panel is cleared
  int panelColour = 0;  // erases panel texts
  int textColour = 15;
  int bevelLight = 7;
  int bevelDark = 7;
};

inline constexpr int kMenuEntries = 10;   // title and nine items
inline constexpr int kMenuButtons = 103;  // capacity of the button panel
inline constexpr int kPanelLines = 4;

// Reads one key for a menu. The view-control reader replaces the default so
// that zoom, pan and redraw keys work inside every menu; it returns 8 for a
// handled character key and 0 for a handled extended key.
using MenuKeyReader = unsigned char (*)();

// Puts the viewport back on the current drawing window after the panel has
// been drawn; the view layer installs its own (SetViewportRestorer).
using ViewportRestorer = void (*)();

struct MenuState {
  std::array<MenuItem, kMenuEntries> items;  // indices 0 … 9
  int itemCount = 0;                         // of the menu shown last

  std::array<MenuButton, kMenuButtons> buttons;  // indices 0 … 102
  int buttonCount = 0;

  MenuLayout layout;
  MenuColours colours;

  // Trilingual texts last written to panel lines 0 … 3, kept so the lines can
  // be written again after a colour change.
  std::array<std::string, kPanelLines> panelLines;
  // A trilingual notice that needs no answer (what an undo did): the menu
  // shows it in place of its title until the next choice is made.
  std::string notice;

  int alphabet = 0;  // line editor: 0 Latin, 1 Russian, 2 Greek

  // Keys queued by a button click (the extended code of an arrow button),
  // consumed before the keyboard.
  std::string pendingKeys;

  MenuKeyReader keyReader = nullptr;                  // nullptr: DefaultMenuKeyReader
  ViewportRestorer restoreDrawingViewport = nullptr;  // nullptr: whole client area
};

MenuState& TheMenuState();

// Back to the start-of-program values (tests call it between cases).
void ResetMenuState();

}  // namespace ui
