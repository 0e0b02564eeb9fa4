// The step menu; see step_menu.h.
#include "graphics/step_menu.h"

#include <array>
#include <string>

#include "base/code_pages.h"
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

void ChooseGridColour() {
  GridSettings& grid = TheViewControl().grid;
  const ColourChooserProc choose = TheViewControl().gridColourChooser;
  if (choose == nullptr) return;
  const int colour = choose(grid.colour);
  if (colour >= 0) grid.colour = colour;
}

}  // namespace

void StepMenu(std::string_view title, float& value, unsigned char& key) {
  static const std::string choose = base::ToCp866("     X - Ввести число");
  static const std::string line1 =
      base::ToCp866(" 1     1 мм            4     4 мм            7    10 мм");
  static const std::string line2 =
      base::ToCp866(" 2     2 мм            5     5 мм            8   100 мм");
  static const std::string line3 =
      base::ToCp866(" 3   0,1 мм            6   0,5 мм            9 Ввести число");

  const ui::PanelLineTexts previous = ui::RememberPanelLines();
  ui::ShowStatusLine(0, std::string(12, ' ') + std::string(title) + "  " +
                            base::FormatNumber(value, 6, 3) + choose);
  ui::ShowStatusLine(1, line1);
  ui::ShowStatusLine(2, line2);
  ui::ShowStatusLine(3, line3);

  key = ui::ReadAnswerKey();
  if (key >= '0' && key <= '8') {
    value = kDigitSteps[static_cast<std::size_t>(key - '0')];
  } else if (key == '9' || ui::IsCommandKey("X", key)) {
    int status = ui::kEntryEmpty;
    ui::EditValue(title, value, status);
  } else if (ui::IsCommandKey("Y", key)) {
    ChooseGridColour();
  }
  ui::RestorePanelLines(previous);
}

}  // namespace graphics
