// Button panel geometry; see button_panel.h.
#include "ui/button_panel.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/language.h"

namespace ui {

namespace {

struct PadCell {
  unsigned char key;
  unsigned char extendedKey;
  const char* label;
};

// The navigation pad, row by row: the view keys for the mouse.
constexpr std::array<PadCell, 9> kPad = {{
    {'B', 0, " B "},
    {0, kExtUp, ""},
    {0, kExtPageUp, " Up "},
    {0, kExtLeft, ""},
    {'R', 0, " R "},
    {0, kExtRight, ""},
    {'Z', 0, " Z "},
    {0, kExtDown, ""},
    {0, kExtPageDown, " Dn "},
}};

constexpr std::array<unsigned char, 4> kFunctionKeys = {'/', ';', 'X', '?'};
// Each label in Russian, English and Polish (UTF-8, Polish with its "~"
// escapes), chosen each time the panel is built. The labels hold the ";" key,
// so they cannot be one trilingual text.
constexpr std::array<std::array<const char*, 3>, 4> kFunctionLabels = {{
    {"/-кнопки ", "/-buttons ", "/-przyciski "},
    {";-цвет фона ", ";-background ", ";-kolor t~la "},
    {"X-сетка ", "X-grid ", "X-siatka "},
    {"?-Help ", "?-Help ", "?-Pomoc "},
}};

const char* FunctionLabel(std::size_t index) {
  const int language = base::Language();
  return kFunctionLabels[index]
                        [static_cast<std::size_t>(language >= 0 && language <= 2 ? language : 0)];
}

void SetButton(MenuButton& button, int left, int top, int right, int bottom, unsigned char key,
               unsigned char extendedKey, std::string label) {
  button = MenuButton{left, top, right, bottom, key, extendedKey, std::move(label)};
}

}  // namespace

void BuildMenuButtons() {
  MenuState& state = TheMenuState();
  const MenuLayout& layout = state.layout;
  const int top = layout.panelTop;
  const int c = layout.columnWidth;
  const int r = layout.buttonRowHeight;
  auto& buttons = state.buttons;

  SetButton(buttons[kTitleButton], 0, top - 1, 2 * c, top + r, 13, 0, "");
  // Item boxes: three columns of three rows, each row R + 1 high.
  for (int k = 1; k <= 9; ++k) {
    const int column = (k - 1) / 3;
    const int row = (k - 1) % 3;
    SetButton(buttons[static_cast<std::size_t>(kFirstItemButton + k - 1)], column * c,
              top + r + row * (r + 1), (column + 1) * c, top + r + (row + 1) * (r + 1),
              static_cast<unsigned char>('0' + k), 0, "");
  }
  const int q = c / 4;
  for (int k = 0; k < 4; ++k) {
    const auto index = static_cast<std::size_t>(k);
    SetButton(buttons[static_cast<std::size_t>(kFirstFunctionButton + k)], 2 * c + k * q, top - 1,
              2 * c + (k + 1) * q, top + r, kFunctionKeys[index], 0,
              base::ToCp866(FunctionLabel(index)));
  }
  const int w = layout.panelHeight / 3;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const PadCell& cell = kPad[static_cast<std::size_t>(i * 3 + j)];
      SetButton(buttons[static_cast<std::size_t>(kFirstPadButton + i * 3 + j)], 3 * c + j * w,
                top + i * w, 3 * c + (j + 1) * w, top + (i + 1) * w, cell.key, cell.extendedKey,
                cell.label);
    }
  }
  state.buttonCount = kPanelButtonCount;
}

int FindMenuButton(int x, int y) {
  const MenuState& state = TheMenuState();
  for (int i = state.buttonCount - 1; i >= 0; --i) {
    const MenuButton& b = state.buttons[static_cast<std::size_t>(i)];
    if (b.left <= x && x < b.right && b.top <= y && y < b.bottom) return i;
  }
  return -1;
}

}  // namespace ui
