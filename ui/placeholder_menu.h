// Stand-in for a command group that is not built yet: an empty menu whose
// title names the group and says it is not available, so that the keys that
// lead into and out of the group already work.
#pragma once

#include <string_view>

namespace ui {

// Shows the menu with only its title, `trilingualTitle`, and returns in `key`
// the key that left it (any key but the digits 1 … 9, which select nothing).
void PlaceholderMenu(std::string_view trilingualTitle, unsigned char& key);

// A message that waits: `trilingualTitle` on panel line 0 and " Press any key"
// on line 1, for commands that show no menu.
void PlaceholderMessage(std::string_view trilingualTitle);

}  // namespace ui
