// The wall editor: one wall's tiers with their course ranges, projections,
// gable steps and log ends, and the wall's family.
#pragma once

namespace model {

// Edits wall `wall` (1 … nWalls) starting on its last tier; returns in `key`
// the key that ended the editor (any key but the digits 1 … 8).
void WallEditor(int wall, unsigned char& key);

}  // namespace model
