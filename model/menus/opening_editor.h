// The opening editor: one opening shown as a menu of its wall, index, kind,
// size and position, with the kind swaps, the sizes of free and figured
// openings, typed-over offsets and re-placing it in the wall's plane.
#pragma once

namespace model {

// number: the opening's pick number (wall − 1) × 200 + index. The editor
// follows its opening when a change moves it past a neighbour (the log
// generator sorts a wall's openings by offset). A key other than 1 … 9 ends
// it and is returned; a number naming no opening returns at once.
void OpeningEditor(int number, unsigned char& key);

}  // namespace model
