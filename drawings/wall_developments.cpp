// Placeholder of WallDevelopmentsCommand; see wall_developments.h.
#include "drawings/wall_developments.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace drawings {

void WallDevelopmentsCommand(unsigned char& key) {
  static const std::string title = ui::ToCp866(
      "Развертки стен: пока недоступно;Wall drawing: not available yet;Rozwini~ecia ~scian: "
      "jeszcze niedost~epne");
  ui::PlaceholderMenu(title, key);
}

}  // namespace drawings
