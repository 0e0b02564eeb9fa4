// The dowel editor: one dowel's offset and heights as numbers typed over in
// the menu, and the wall and dowel number it shows.
#pragma once

namespace model {

// Edits the dowel with pick number `number` ((wall − 1) × 200 + index);
// returns in `key` the key that ended the editor (any key but the digits
// 1 … 6). A number that names no dowel returns at once with `key` unchanged.
void DowelEditor(int number, unsigned char& key);

}  // namespace model
