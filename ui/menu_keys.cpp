// Menu key reading; see menu_keys.h.
#include "ui/menu_keys.h"

#include "ui/button_panel.h"
#include "ui/platform/window.h"

namespace ui {

// The reader lives in the menu state, so ResetMenuState puts it back to nullptr.
void SetMenuKeyReader(MenuKeyReader reader) { TheMenuState().keyReader = reader; }

unsigned char ReadMenuKey() {
  const MenuKeyReader reader = TheMenuState().keyReader;
  return reader != nullptr ? reader() : DefaultMenuKeyReader();
}

unsigned char ReadButtonKey() {
  MenuState& state = TheMenuState();
  // A queued code is served first, so after a button's 0 the next call returns its extended code.
  if (!state.pendingKeys.empty()) {
    const auto key = static_cast<unsigned char>(state.pendingKeys.front());
    state.pendingKeys.erase(0, 1);
    return key;
  }
  const unsigned char key = platform::ReadKey();
  // Only a blank is checked against the mouse; a blank outside every button stays a blank.
  if (key != ' ') return key;
  const platform::MouseState mouse = platform::MousePos();
  const int index = FindMenuButton(mouse.x, mouse.y);
  if (index < 0) return key;
  const MenuButton& button = state.buttons[static_cast<std::size_t>(index)];
  if (button.extendedKey != 0) {
    state.pendingKeys.push_back(static_cast<char>(button.extendedKey));
    // The 0 comes now and the queued code on the next call, like a typed extended key.
    return 0;
  }
  return button.key;
}

unsigned char DefaultMenuKeyReader() {
  const unsigned char key = ReadButtonKey();
  // The extended code is read and thrown away, leaving 0 for the caller.
  if (key == 0) ReadButtonKey();  // the extended code
  return key;
}

}  // namespace ui
