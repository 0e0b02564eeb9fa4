// The sheet commands' printing presets; see sheet_print_presets.h.
#include "drawings/sheet_print_presets.h"

namespace drawings {

void PresetTablePrinting() {
  graphics::PrinterState& printer = graphics::ThePrinterState();
  printer.SheetSize = kTableSheetPage;
  printer.PrintOrientation = 1;
}

void PresetPlanPrinting() { graphics::ThePrinterState().PrintOrientation = 0; }

}  // namespace drawings
