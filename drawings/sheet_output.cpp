// The sheet commands' print item; see sheet_output.h.
#include "drawings/sheet_output.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace drawings {

void SheetOutput(std::string_view, float&, unsigned char&) {
  static const std::string message = ui::ToCp866(
      "Вывод на принтер и в файл: пока недоступно;Printing and export: not available yet;"
      "Wydruk i zapis: jeszcze niedost~epne");
  ui::PlaceholderMessage(message);
}

}  // namespace drawings
