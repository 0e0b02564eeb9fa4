// The one menu state of the program; see menu_state.h.
#include "ui/menu_state.h"

namespace ui {

namespace {
MenuState& Storage() {
  static MenuState state;
  return state;
}
}  // namespace

MenuState& TheMenuState() { return Storage(); }

void ResetMenuState() { Storage() = MenuState{}; }

}  // namespace ui
