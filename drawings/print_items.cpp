// The print item hooks; see print_items.h.
#include "drawings/print_items.h"

#include <string>

#include "base/code_pages.h"
#include "ui/key_codes.h"
#include "ui/placeholder_menu.h"

namespace drawings {

// Both hooks start at the defaults and are plain globals that printing reassigns.
ExportPrintProc ExportPrintCommand = PrintingNotAvailable;
SheetPrintProc SheetPrintItem = SheetPrintingNotAvailable;

void SheetPrintingNotAvailable() {
  static const std::string message = base::ToCp866(
      "Печать: пока недоступно;Printing: not available yet;Drukowanie: jeszcze niedost~epne");
  ui::PlaceholderMessage(message);
}

void PrintingNotAvailable(unsigned char& key) {
  SheetPrintingNotAvailable();
  key = ui::kEscape;
}

// Restores both hooks, whatever printing installed in them.
void ResetPrintItems() {
  ExportPrintCommand = PrintingNotAvailable;
  SheetPrintItem = SheetPrintingNotAvailable;
}

}  // namespace drawings
