// The printer as a device; see printer_output.h.
#include "graphics/printer_output.h"

#include <algorithm>

#include "graphics/print_layout.h"
#include "graphics/printer_state.h"
#include "ui/platform/printer.h"

namespace graphics {

namespace {

// Takes the open context's answers; a DPI below 1 becomes 1.
void ReadAnswers(PrinterState& s) {
  const platform::PrinterCaps caps = platform::Printer().Capabilities();
  s.resolutionX = static_cast<float>(caps.width);
  s.resolutionY = static_cast<float>(caps.height);
  // The floor of 1 keeps the dot sizes below finite; at 1 dpi a dot is 25.4 mm.
  s.dpiX = std::max(static_cast<float>(caps.dpiX), 1.0f);
  s.dpiY = std::max(static_cast<float>(caps.dpiY), 1.0f);
  s.dotSizeX = kMillimetresPerInch / s.dpiX;
  s.dotSizeY = kMillimetresPerInch / s.dpiY;
}

platform::PrinterNames LastNames() {
  const PrinterState& s = ThePrinterState();
  return {s.device, s.driver, s.port};
}

}  // namespace

void PrinterQuery() {
  PrinterState& s = ThePrinterState();
  platform::PrinterOps& printer = platform::Printer();
  const platform::PrinterNames names = printer.DefaultPrinter();
  s.device = names.device;
  s.driver = names.driver;
  s.port = names.port;
  // The printer is opened only for its answers and closed again; StartSheet reopens it by the
  // stored names.
  printer.OpenPrinter(names);
  ReadAnswers(s);
  printer.ClosePrinter();
}

void StartSheet() {
  PrinterState& s = ThePrinterState();
  platform::PrinterOps& printer = platform::Printer();
  printer.OpenPrinter(LastNames());
  // The answers are read again for each sheet, so the clip below and PrintDot use the open
  // printer's dot sizes.
  ReadAnswers(s);
  printer.StartJob(kPrintJobName);
  // Sheet size in dots: 199.98 mm at 600 dpi is 199.98 / 0.0423 ≈ 4724 dots.
  printer.ClipRect(RoundHalfEven(s.SheetSize.width / s.dotSizeX),
                   RoundHalfEven(s.SheetSize.length / s.dotSizeY));
}

bool EndSheet(std::string& error) {
  platform::PrinterOps& printer = platform::Printer();
  // The printer is closed and the sheet advanced even when the job fails, so a caller must read
  // column and row before this call.
  const bool sent = printer.EndJob(error);
  printer.ClosePrinter();
  AdvanceSheet();
  return sent;
}

void PrinterPlot(float x, float y, int pen) {
  if (pen < 0) return;
  const DotPoint dot = PrintDot(x, y);
  PrinterDotPlot(dot.x, dot.y, pen);
}

void PrinterDotPlot(int px, int py, int pen) {
  if (pen < 0) return;
  // Positive pens move without drawing and pen 0 draws; negative pens have already returned.
  if (pen > 0) {
    platform::Printer().MoveTo(px, py);
  } else {
    platform::Printer().LineTo(px, py);
  }
}

}  // namespace graphics
