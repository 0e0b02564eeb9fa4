// The step menu; see step_menu.h.
#include "graphics/step_menu.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/message_text.h"
#include "base/number_format.h"
#include "graphics/view_control.h"
#include "ui/keyboard_layouts.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace graphics {

namespace {

// The step of each digit key 0 … 8, as the panel lines list them; 9 asks for
// a number.
constexpr std::array<float, 9> kDigitSteps = {0.0f, 1.0f, 2.0f,  0.1f,  4.0f,
                                              5.0f, 0.5f, 10.0f, 100.0f};

// The chooser hook may be unset, and then nothing happens. A negative result leaves the grid
// colour as it was.
void ChooseGridColour() {
  GridSettings& grid = TheViewControl().grid;
  const ColourChooserProc choose = TheViewControl().gridColourChooser;
  if (choose == nullptr) return;
  const int colour = choose(grid.colour);
  if (colour >= 0) grid.colour = colour;
}

}  // namespace

// The four panel lines are remembered first and restored at the end. Every branch falls through to
// the restore, so the panel always gets its texts back.
void StepMenu(std::string_view title, float& value, unsigned char& key) {
  // The Russian lines name the unit as they always have; English and Polish
  // name the model's unit, the centimetre.
  static const base::MessageText choose = base::MessageText::Say(
      "     X - Ввести число", "     X - Type a number", "     X - Wpisz liczb~e");
  static const std::string line1 = base::ToCp866(
      " 1     1 мм            4     4 мм            7    10 мм;"
      " 1     1 cm            4     4 cm            7    10 cm;"
      " 1     1 cm            4     4 cm            7    10 cm");
  static const std::string line2 = base::ToCp866(
      " 2     2 мм            5     5 мм            8   100 мм;"
      " 2     2 cm            5     5 cm            8   100 cm;"
      " 2     2 cm            5     5 cm            8   100 cm");
  static const std::string line3 = base::ToCp866(
      " 3   0,1 мм            6   0,5 мм            9 Ввести число;"
      " 3   0.1 cm            6   0.5 cm            9 Type a number;"
      " 3   0,1 cm            6   0,5 cm            9 Wpisz liczb~e");

  const ui::PanelLineTexts previous = ui::RememberPanelLines();
  const base::MessageText line0 =
      base::MessageText::Verbatim(std::string(12, ' ')) + base::MessageText::FromTrilingual(title) +
      base::MessageText::Verbatim("  " + base::FormatNumber(value, 6, 3)) + choose;
  ui::ShowStatusLine(0, line0.Trilingual());
  ui::ShowStatusLine(1, line1);
  ui::ShowStatusLine(2, line2);
  ui::ShowStatusLine(3, line3);

  // The key is stored in the caller's key before it is acted on, so the caller sees it even when
  // it changed nothing.
  key = ui::ReadAnswerKey();
  if (key >= '0' && key <= '8') {
    // A digit indexes kDigitSteps directly: "3" gives 0.1, "6" gives 0.5 and "8" gives 100.
    value = kDigitSteps[static_cast<std::size_t>(key - '0')];
  } else if (key == '9' || ui::IsCommandKey("X", key)) {
    // Both "9" and the X command key ask for a number, which EditValue writes straight into value.
    int status = ui::kEntryEmpty;
    ui::EditValue(title, value, status);
  } else if (ui::IsCommandKey("Y", key)) {
    // Y changes only the grid colour; the step keeps its value.
    ChooseGridColour();
  }
  ui::RestorePanelLines(previous);
}

}  // namespace graphics
