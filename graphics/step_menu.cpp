// The step menu; see step_menu.h.
#include "graphics/step_menu.h"

#include <string>

#include "graphics/view_control.h"
#include "ui/code_pages.h"
#include "ui/number_entry.h"
#include "ui/number_format.h"
#include "ui/panel_messages.h"

namespace graphics {

namespace {

bool IsKeyX(unsigned char key) { return key == 'X' || key == 'x' || key == 0x97 || key == 0xE7; }
bool IsKeyY(unsigned char key) { return key == 'Y' || key == 'y' || key == 0x8D || key == 0xAD; }

void ChooseGridColour() {
  GridSettings& grid = TheViewControl().grid;
  const ColourChooserProc choose = TheViewControl().gridColourChooser;
  if (choose == nullptr) return;
  const int colour = choose(grid.colour);
  if (colour >= 0) grid.colour = colour;
}

}  // namespace

void StepMenu(std::string_view title, float& value, unsigned char& key) {
  static const std::string choose = ui::ToCp866("     X - Ввести число");
  static const std::string line1 =
      ui::ToCp866(" 1     1 мм            4     4 мм            7    10 мм");
  static const std::string line2 =
      ui::ToCp866(" 2     2 мм            5     5 мм            8   100 мм");
  static const std::string line3 =
      ui::ToCp866(" 3   0,1 мм            6   0,5 мм            9 Ввести число");

  const ui::PanelLineTexts previous = ui::RememberPanelLines();
  ui::ShowStatusLine(
      0, std::string(12, ' ') + std::string(title) + "  " + ui::FormatNumber(value, 6, 3) + choose);
  ui::ShowStatusLine(1, line1);
  ui::ShowStatusLine(2, line2);
  ui::ShowStatusLine(3, line3);

  key = ui::ReadAnswerKey();
  switch (key) {
    case '0':
      value = 0.0f;
      break;
    case '1':
      value = 1.0f;
      break;
    case '2':
      value = 2.0f;
      break;
    case '3':
      value = 0.1f;
      break;
    case '4':
      value = 4.0f;
      break;
    case '5':
      value = 5.0f;
      break;
    case '6':
      value = 0.5f;
      break;
    case '7':
      value = 10.0f;
      break;
    case '8':
      value = 100.0f;
      break;
    default:
      if (key == '9' || IsKeyX(key)) {
        int status = ui::kEntryEmpty;
        ui::EditValue(title, value, status);
      } else if (IsKeyY(key)) {
        ChooseGridColour();
      }
      break;
  }
  ui::RestorePanelLines(previous);
}

}  // namespace graphics
