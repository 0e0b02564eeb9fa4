// Placeholders of the file menu's log outputs; see file_menu_outputs.h.
#include "drawings/file_menu_outputs.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace drawings {

void LogStrokeFileCommand() {
  static const std::string title = ui::ToCp866(
      "Вывод в файл .UGF: пока недоступно;Output to file .UGF: not available yet;"
      "Zapis pliku .UGF: jeszcze niedost~epny");
  ui::PlaceholderMessage(title);
}

void LogPositionFileCommand() {
  static const std::string title = ui::ToCp866(
      "Вывод в файл .TBB: пока недоступно;Output to file .TBB: not available yet;"
      "Zapis pliku .TBB: jeszcze niedost~epny");
  ui::PlaceholderMessage(title);
}

}  // namespace drawings
