// The beam editor: one beam's axes, height, offset and overhangs as numbers
// typed over in the menu, and its position picked again in the axis plane.
#pragma once

namespace model {

// Edits beam b (1 … nBeams); returns in `key` the key that ended the editor
// (any key but the digits 1 … 8, or the key that gave up picking a new
// position). A number that names no beam returns at once with `key`
// unchanged. The working plane is left as it was found.
void BeamEditor(int b, unsigned char& key);

}  // namespace model
