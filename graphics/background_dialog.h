// The background colour dialog of the ";" key: five schemes from black to
// white, each with the panel, frame, bevel and cursor colours that suit it.
#pragma once

namespace graphics {

inline constexpr int kBackgroundSchemes = 5;

// Sets the colours of scheme 0 … 4 (black, dark grey, grey, light grey,
// white) in the menu state and the view control; nothing is drawn.
void SetBackgroundColours(int scheme);

// The dialog: the choice on the panel, one key ("1" … "5" choose, ";" the
// next scheme as its digit, a blank redraws and asks again, any other key
// changes nothing); then the scheme is applied, the picture redrawn and the
// panel lines written back. `key` is the key that ended it (";" comes back
// as the digit it chose).
void ChooseBackground(unsigned char& key);

}  // namespace graphics
