// The printer dialogs' values; see print_dialog_values.h.
#include "graphics/print_dialog_values.h"

#include "graphics/print_layout.h"
#include "graphics/printer_state.h"

namespace graphics {

namespace {
// The dialog running now; ScopedPrintDialog puts the outer one back when it
// ends, so nothing of it is left between commands.
PrintDialogValues running;
}  // namespace

PrintDialogValues& ThePrintDialog() { return running; }

ScopedPrintDialog::ScopedPrintDialog(const PrintDialogValues& values) : outer_(running) {
  running = values;
}

ScopedPrintDialog::~ScopedPrintDialog() { running = outer_; }

void DialogPrintSetup() {
  PrintSetup(running.x1, running.y1, running.x2, running.y2, *running.scale, *running.shiftX,
             *running.shiftY);
}

float DialogDpi() { return ThePrinterState().dpiX; }
float DialogSizeX() { return (running.x2 - running.x1) * *running.scale; }
float DialogSizeY() { return (running.y2 - running.y1) * *running.scale; }
float DialogScale() { return *running.scale; }
float DialogShiftX() { return *running.shiftX; }
float DialogShiftY() { return *running.shiftY; }
float DialogSheetsX() { return static_cast<float>(ThePrinterState().sheetsX); }
float DialogSheetsY() { return static_cast<float>(ThePrinterState().sheetsY); }

}  // namespace graphics
