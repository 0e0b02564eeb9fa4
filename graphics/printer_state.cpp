// The printer's state; see printer_state.h.
#include "graphics/printer_state.h"

namespace graphics {

namespace {
PrinterState state;
}  // namespace

PrinterState& ThePrinterState() { return state; }

void ResetPrinterState() { state = PrinterState{}; }

}  // namespace graphics
