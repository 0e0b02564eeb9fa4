// The pen thickness screen; see pen_thickness_screen.h.
#include "ui/pen_thickness_screen.h"

#include <string>

#include "graphics/pens.h"
#include "base/code_pages.h"
#include "ui/colour_chooser.h"
#include "ui/number_entry.h"

namespace ui {

int PenThicknessScreen() {
  static const std::string title = base::ToCp866("Толщина");
  static const std::string question = base::ToCp866("Смещение на один проход для толстых линий");
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  int colour = s.deviceColour;
  ChooseColour(title, true, colour, s.PenThickness);
  float spacing = s.strokeSpacing;
  int status = kEntryEmpty;
  EditValue(question, spacing, status);
  if (status == kEntryRead) s.strokeSpacing = spacing;
  return status;
}

}  // namespace ui
