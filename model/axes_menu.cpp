// Placeholder of AxesMenu; see axes_menu.h.
#include "model/axes_menu.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace model {

// The static title is converted once, on the first call. The in/out key lets the calling menu go
// on with whichever key left the placeholder.
void AxesMenu(unsigned char& key) {
  static const std::string title = ui::ToCp866(
      "Оси стен/Новый проект: пока недоступно;Wall axes/New project: not available yet;Osi "
      "~scian/Nowa siatka: jeszcze niedost~epne");
  ui::PlaceholderMenu(title, key);
}

}  // namespace model
