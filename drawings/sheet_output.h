// The print item of the sheet commands (developments, log tables, cutting
// plan): the output submenu over the current picture, with the command's
// title and its sheet scale.
#pragma once

#include <string_view>

namespace drawings {

// Opens the output of the current picture. `title` is the command's menu
// title (trilingual, code page 866), `scale` the sheet scale the output may
// change, `key` the key that ended it. Until the output submenu is built
// this says so on the panel, waits for a key and changes nothing.
void SheetOutput(std::string_view title, float& scale, unsigned char& key);

}  // namespace drawings
