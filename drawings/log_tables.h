// The log tables with one sketch per distinct log and the material totals. Not built yet: a
// placeholder that names the group in the panel and hands back the key that
// left it, so the main menu's dispatch and hot keys work meanwhile.
#pragma once

namespace drawings {

// In/out key: the key that opened the menu; on return the key that left it.
void LogTablesCommand(unsigned char& key);

}  // namespace drawings
