// The printer operations table; see printer.h.
#include "ui/platform/printer.h"

#include "ui/platform/cups_printer.h"

namespace platform {

PrinterOps& Printer() {
  static PrinterOps ops = CupsPrinterOps();
  return ops;
}

void ResetPrinterOps() { Printer() = CupsPrinterOps(); }

}  // namespace platform
