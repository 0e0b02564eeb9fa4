// The colour chooser of the menu panel: a row of the sixteen drawing colours
// from which the user picks one, and, for devices that number their pens,
// the number each colour is given (a plotter pen, a stroke thickness).
#pragma once

#include <array>
#include <string_view>

namespace ui {

inline constexpr int kChooserColours = 16;
using PenTable = std::array<int, kChooserColours>;

// The chooser under `title` (trilingual). `colour` comes in as the first
// selection and leaves as the chosen colour 0 … 15, or −1 when the user gave
// up (Escape, "["). Left and Right move the selection; with `editPens` set,
// Up and Down change the selected colour's number in `pens` by one (without
// bounds) and a blank asks for the number. Enter and "]" choose (so does a
// blank without `editPens`).
void ChooseColour(std::string_view title, bool editPens, int& colour, PenTable& pens);

}  // namespace ui
