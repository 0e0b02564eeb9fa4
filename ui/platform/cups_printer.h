// The printer operations on the system's print server: the default
// destination, its default media and resolution, and each job's one page
// drawn as a PDF that is sent when the job ends.
#pragma once

#include "ui/platform/printer.h"

namespace platform {

PrinterOps CupsPrinterOps();

}  // namespace platform
