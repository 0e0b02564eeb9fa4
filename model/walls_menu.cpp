// Placeholder of WallsMenu; see walls_menu.h.
#include "model/walls_menu.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace model {

void WallsMenu(unsigned char& key) {
  // The title is built once on the first call and then reused; it holds the three language
  // versions separated by semicolons.
  static const std::string title =
      ui::ToCp866("Стены: пока недоступно;Walls: not available yet;~Sciany: jeszcze niedost~epne");
  ui::PlaceholderMenu(title, key);
}

}  // namespace model
