// Menu selection; see menu_select.h.
#include "ui/menu_select.h"

#include "ui/button_panel.h"
#include "ui/menu_drawing.h"
#include "ui/menu_items.h"
#include "ui/menu_keys.h"
#include "ui/menu_state.h"
#include "ui/number_entry.h"
#include "ui/platform/raster_device.h"

namespace ui {

namespace {

constexpr unsigned char kHandledKey = 8;  // a view key was carried out: show the menu again

enum class Step { Show, Read, Done };

Step HandleKey(int n, int lastDigit, unsigned char key) {
  MenuState& state = TheMenuState();
  if (key == kHandledKey) return Step::Show;
  if (key == 0) return Step::Read;
  const int d = key - '0';
  if (d >= 1 && d <= 9 && d > n) return d <= lastDigit ? Step::Done : Step::Show;
  if (d >= 1 && d <= n) {
    MenuItem& item = state.items[static_cast<std::size_t>(d)];
    if (item.editable == 1) {
      float value = item.value;
      int status = kEntryCancelled;
      EditValue(item.text, value, status);
      if (status == kEntryCancelled) return Step::Show;
      item.value = value;
    }
  }
  return Step::Done;
}

}  // namespace

void MenuSelect(int n, unsigned char& key) { MenuSelect(n, key, n); }

void MenuSelect(int n, unsigned char& key, int lastDigit) {
  if (n < 0) n = 0;
  if (n > 9) n = 9;
  TheMenuState().itemCount = n;
  Step step = Step::Show;
  while (step != Step::Done) {
    if (step == Step::Show) {
      // A view key may have changed the language (Ctrl-K).
      RelabelMenuItems();
      BuildMenuButtons();
      DrawMenu();
    }
    key = ReadMenuKey();
    // A notice lasts until the user answers the menu with a key of its own.
    if (key != kHandledKey && key != 0) TheMenuState().notice.clear();
    step = HandleKey(n, lastDigit, key);
  }
  platform::SetColor(15);
}

}  // namespace ui
