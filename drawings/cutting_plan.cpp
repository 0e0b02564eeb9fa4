// Placeholder of the cutting plan; see cutting_plan.h.
#include "drawings/cutting_plan.h"

#include <string>

#include "ui/code_pages.h"
#include "ui/placeholder_menu.h"

namespace drawings {

int& BlankCount() {
  static int count = 0;
  return count;
}

void CuttingPlanCommand(unsigned char& key) {
  static const std::string title = ui::ToCp866(
      "Заготовки: пока недоступно;Blanks: not available yet;Detale: jeszcze niedost~epne");
  ui::PlaceholderMenu(title, key);
}

}  // namespace drawings
