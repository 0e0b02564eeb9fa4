// The printer operations the program prints through: the default printer,
// a printing context with its printable area and resolution, one job of one
// page, a clip rectangle, and moves and lines in dots with a thin pen. The
// table holds the system's printing (cups_printer.h) unless a test puts a
// printer of its own in.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The default printer as three names; an empty device means there is none.
struct PrinterNames {
  std::string device;
  std::string driver;
  std::string port;
};

// What an open context answers; all 0 without a context.
struct PrinterCaps {
  int width = 0;   // printable width in dots
  int height = 0;  // printable height in dots
  int dpiX = 0;
  int dpiY = 0;
};

struct PrinterOps {
  PrinterNames (*DefaultPrinter)() = nullptr;
  // Opens the context of the named printer; false when it cannot be opened.
  bool (*OpenPrinter)(const PrinterNames& names) = nullptr;
  PrinterCaps (*Capabilities)() = nullptr;
  // Releases the context; a job not yet ended is dropped.
  void (*ClosePrinter)() = nullptr;
  // A new job named `documentName` with one page.
  bool (*StartJob)(std::string_view documentName) = nullptr;
  // Nothing outside (0, 0) … (width, height) dots is drawn.
  void (*ClipRect)(int width, int height) = nullptr;
  void (*MoveTo)(int x, int y) = nullptr;
  void (*LineTo)(int x, int y) = nullptr;
  // Ends the page and the job and hands it to the printer; false with the
  // reason in `error` when the job could not be made or was refused.
  bool (*EndJob)(std::string& error) = nullptr;
};

PrinterOps& Printer();
// The system's printing back into the table.
void ResetPrinterOps();

}  // namespace platform
