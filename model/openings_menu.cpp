// Placeholder of OpeningsMenu; see openings_menu.h.
#include "model/openings_menu.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace model {

// Shows a placeholder menu whose title, in three languages, says the openings commands are not
// available yet.
void OpeningsMenu(unsigned char& key) {
  static const std::string title = ui::ToCp866(
      "Проемы: пока недоступно;Doors/Windows: not available yet;Otwory: jeszcze niedost~epne");
  ui::PlaceholderMenu(title, key);
}

}  // namespace model
