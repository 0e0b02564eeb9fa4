// The arithmetic of printing; see print_layout.h.
#include "graphics/print_layout.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "graphics/printer_state.h"

namespace graphics {

namespace {

constexpr float kSmallestSheet = 1.0f;  // mm

// Millimetres per dot: at 600 dpi, 25.4 / 600 ≈ 0.0423 mm.
float DotSize(float dpi) { return kMillimetresPerInch / dpi; }

}  // namespace

void SwapPrintAxes(float& x, float& y) {
  // Only orientation 1 turns the point; for example, (10, 3) becomes (-3, 10).
  if (ThePrinterState().PrintOrientation != 1) return;
  const float turnedX = -y;
  y = x;
  x = turnedX;
}

int SheetCount(float extent, float scale, float sheet) {
  // The added 0.49 turns an overrun above about a hundredth of a sheet into a whole sheet. For
  // example, extent 410 at scale 1 on 200 mm sheets gives 2.05 + 0.49 = 2.54, so 3 sheets, while
  // 401 gives 2.495, so 2. Zero or negative products still count 1.
  const int count = RoundHalfEven(static_cast<long double>(extent) * scale / sheet + 0.49L);
  return std::max(count, 1);
}

void PrintSetup(float x1, float y1, float x2, float y2, float scale, float shiftX, float shiftY) {
  PrinterState& s = ThePrinterState();
  // Stored before the turn, so it stays in the picture's own coordinates.
  s.pictureWindow = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  SwapPrintAxes(x1, y1);
  SwapPrintAxes(x2, y2);
  // The turn negates one coordinate, which can reverse the corners' order.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Raising the sides keeps SheetCount from dividing by zero or a negative size.
  s.SheetSize.width = std::max(s.SheetSize.width, kSmallestSheet);
  s.SheetSize.length = std::max(s.SheetSize.length, kSmallestSheet);
  s.sheetsX = SheetCount(x2 - x1, scale, s.SheetSize.width);
  s.sheetsY = SheetCount(y2 - y1, scale, s.SheetSize.length);
  // A mistyped scale must not wrap the product around.
  s.total =
      static_cast<int>(std::min<long long>(static_cast<long long>(s.sheetsX) * s.sheetsY, INT_MAX));
  s.window = {x1, y1, x2, y2};
  s.scale = scale;
  s.shiftX = shiftX;
  s.shiftY = shiftY;
  s.offsetX = 0.0f;
  s.offsetY = 0.0f;
  s.dotSizeX = DotSize(s.dpiX);
  s.dotSizeY = DotSize(s.dpiY);
  s.column = 1;
  s.row = 1;
}

void FitPrintScale(float x1, float y1, float x2, float y2, float& scale, int& orientation) {
  const SheetDimensions& sheet = ThePrinterState().SheetSize;
  const float w = x2 - x1;
  const float h = y2 - y1;
  float a = sheet.width;
  float b = sheet.length;
  // Example: a 400 × 100 picture on a 199.98 × 286.97 sheet is wider than tall, so orientation 1
  // and the sides swap. That gives sx = 286.97 / 400 ≈ 0.717 and sy = 199.98 / 100 ≈ 2.0, so the
  // scale is ≈ 0.717.
  if (h < w) {
    orientation = 1;
    std::swap(a, b);
  } else {
    orientation = 0;
  }
  // A zero width falls back to 1 and a zero height to sx, so a single-point picture gets scale 1.
  const float sx = x1 != x2 ? a / w : 1.0f;
  const float sy = y1 != y2 ? b / h : sx;
  scale = std::min(sx, sy);
}

void AdvanceSheet() {
  PrinterState& s = ThePrinterState();
  // Columns advance first: with 3 across, (3, 1) is followed by (1, 2).
  if (++s.column > s.sheetsX) {
    s.column = 1;
    ++s.row;
  }
  s.offsetX = static_cast<float>(s.column - 1) * s.SheetSize.width;
  s.offsetY = static_cast<float>(s.row - 1) * s.SheetSize.length;
}

DotPoint PrintDot(float x, float y) {
  const PrinterState& s = ThePrinterState();
  SwapPrintAxes(x, y);
  const double paperX = (double{x} - s.window.x1) * s.scale + s.shiftX - s.offsetX;
  // Y is measured down from the window's top y2. Each sheet subtracts its own paper offset, so its
  // part of the picture starts at its dot 0, apart from the shifts.
  const double paperY = (double{s.window.y2} - y) * s.scale + s.shiftY - s.offsetY;
  return {RoundHalfEven(paperX / s.dotSizeX), RoundHalfEven(paperY / s.dotSizeY)};
}

// ReadAnswers raises a missing DPI to 1, so the threshold 2 tells that case apart from a printer's
// answer.
bool PrinterAnswered() { return ThePrinterState().dpiX >= 2.0f; }

void TakeDefaultPage() {
  PrinterState& s = ThePrinterState();
  s.dpiX = s.dpiY = kDefaultDpi;
  s.dotSizeX = s.dotSizeY = DotSize(kDefaultDpi);
  // The resolution in dots is chosen so that PrintableWidth and PrintableLength give back the
  // default page sizes.
  s.resolutionX = kDefaultPageWidth / s.dotSizeX;
  s.resolutionY = kDefaultPageLength / s.dotSizeY;
}

float PrintableWidth() {
  const PrinterState& s = ThePrinterState();
  return s.dotSizeX * s.resolutionX;
}

float PrintableLength() {
  const PrinterState& s = ThePrinterState();
  return s.dotSizeY * s.resolutionY;
}

}  // namespace graphics
