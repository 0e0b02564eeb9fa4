// The two help lines the line editor shows under the text: the current input
// alphabet, the keys that switch it, and where the signs and letters lie.
#pragma once

#include <string>

namespace ui {

struct AlphabetHelp {
  std::string first;       // left part of the first help line
  std::string second;      // left part of the second help line
  int rightCell = 40;      // cell where the right-hand part starts
  std::string rightAbove;  // one line above the first help line (Greek capitals)
  std::string rightFirst;
  std::string rightSecond;
};

// The help for alphabet 0 Latin, 1 Russian or 2 Greek (code page 866).
const AlphabetHelp& AlphabetHelpFor(int alphabet);

// Draws (or, in the panel colour, erases) the help of `alphabet` in the panel;
// the viewport must be on the panel lines.
void DrawAlphabetHelp(int alphabet, int colour);

}  // namespace ui
