// The data inspection of picked nodes, axes and logs. Not built yet: a
// placeholder that names the group in the panel and hands back the key that
// left it, so the main menu's dispatch and hot keys work meanwhile.
#pragma once

namespace model {

// In/out key: the key that opened the menu; on return the key that left it.
void DataMenu(unsigned char& key);

}  // namespace model
