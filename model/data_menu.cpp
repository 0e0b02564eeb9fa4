// Placeholder of DataMenu; see data_menu.h.
#include "model/data_menu.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace model {

// The title is converted once, by the static initialiser, and the key is passed through in/out as
// the main menu expects.
void DataMenu(unsigned char& key) {
  static const std::string title =
      ui::ToCp866("Данные: пока недоступно;Data: not available yet;Dane: jeszcze niedost~epne");
  ui::PlaceholderMenu(title, key);
}

}  // namespace model
