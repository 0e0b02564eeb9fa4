// Stand-in menus for command groups not built yet; see placeholder_menu.h.
#include "ui/placeholder_menu.h"

#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/panel_messages.h"

namespace ui {

void PlaceholderMenu(std::string_view trilingualTitle, unsigned char& key) {
  SetMenuItem(0, trilingualTitle);
  MenuSelect(0, key);
}

void PlaceholderMessage(std::string_view trilingualTitle) { ShowMessageAndWait(trilingualTitle); }

}  // namespace ui
