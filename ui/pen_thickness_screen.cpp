// The pen thickness screen; see pen_thickness_screen.h.
#include "ui/pen_thickness_screen.h"

#include <string>

#include "base/code_pages.h"
#include "ui/colour_chooser.h"
#include "ui/number_entry.h"

namespace ui {

int PenThicknessScreen(int colour, PenTable& thickness, float& spacing) {
  static const std::string title = base::ToCp866("Толщина;Thickness;Grubo~s~c");
  static const std::string question = base::ToCp866(
      "Смещение на один проход для толстых линий;Shift of one pass for thick lines;"
      "Przesuni~ecie jednego przej~scia dla grubych linii");
  // The chooser edits `thickness` in place.
  ChooseColour(title, true, colour, thickness);
  // Entry works on a copy, so an empty or cancelled entry leaves `spacing` untouched.
  float entered = spacing;
  int status = kEntryEmpty;
  EditValue(question, entered, status);
  if (status == kEntryRead) spacing = entered;
  return status;
}

}  // namespace ui
