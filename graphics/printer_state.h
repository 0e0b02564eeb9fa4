// The printer's state for the whole run: the default printer's names and
// answers, the sheet size, the print window, scale and shifts of the last
// set-up, the grid of sheets and the sheet being printed, and the orientation.
#pragma once

#include <string>

#include "graphics/geometry.h"

namespace graphics {

// The page that stands in for a printer that does not answer.
inline constexpr float kDefaultPageWidth = 199.98f;  // mm
inline constexpr float kDefaultPageLength = 286.97f;
inline constexpr float kDefaultDpi = 600.0f;
inline constexpr float kMillimetresPerInch = 25.4f;

// Paper area of one sheet in millimetres: width across the printer, length
// down the sheet.
struct SheetDimensions {
  float width = kDefaultPageWidth;
  float length = kDefaultPageLength;
};

struct PrinterState {
  // The default printer as the last query found it.
  std::string device;
  std::string driver;
  std::string port;
  // Printable width and height in dots (0 when no printer answered).
  float resolutionX = 0.0f;
  float resolutionY = 0.0f;
  float dpiX = kDefaultDpi;  // at least 1
  float dpiY = kDefaultDpi;
  float dotSizeX = kMillimetresPerInch / kDefaultDpi;  // mm per dot
  float dotSizeY = kMillimetresPerInch / kDefaultDpi;
  SheetDimensions SheetSize{};

  // Set by PrintSetup: the window in view coordinates after SwapPrintAxes,
  // ordered; the picture's window as given, ordered (the sheet frames need it);
  // paper mm per drawing unit; where the window's corner (x1, y2) lands.
  ViewRect window{};
  ViewRect pictureWindow{};
  float scale = 1.0f;
  float shiftX = 0.0f;
  float shiftY = 0.0f;
  int sheetsX = 1;
  int sheetsY = 1;
  int total = 1;
  // The sheet being printed, from (1, 1), and its paper position in mm.
  int column = 1;
  int row = 1;
  float offsetX = 0.0f;
  float offsetY = 0.0f;

  // 0: drawing X along the printer width; 1: drawing X along the sheet
  // length, the picture turned 90 degrees counter-clockwise.
  int PrintOrientation = 0;
  // Shifts of the export-menu path, kept between its uses (its scale is the
  // device divisor of the vector output).
  float exportShiftX = 0.0f;
  float exportShiftY = 0.0f;
};

PrinterState& ThePrinterState();
// Back to the start-of-program values (tests call it between cases).
void ResetPrinterState();

}  // namespace graphics
