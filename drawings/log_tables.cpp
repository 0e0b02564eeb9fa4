// Placeholder of LogTablesCommand; see log_tables.h.
#include "drawings/log_tables.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace drawings {

void LogTablesCommand(unsigned char& key) {
  static const std::string title = ui::ToCp866(
      "Таблицы бревен: пока недоступно;Tables: not available yet;Tablica bali: jeszcze "
      "niedost~epne");
  ui::PlaceholderMenu(title, key);
}

}  // namespace drawings
