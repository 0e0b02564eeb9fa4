// Stand-in menus for command groups not built yet; see placeholder_menu.h.
#include "ui/placeholder_menu.h"

#include <string>

#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace ui {

void PlaceholderMenu(std::string_view trilingualTitle, unsigned char& key) {
  RunMenu(MenuTitle{.text = std::string(trilingualTitle)}, {}, key);
}

void PlaceholderMessage(std::string_view trilingualTitle) { ShowMessageAndWait(trilingualTitle); }

}  // namespace ui
