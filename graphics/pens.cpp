// Output settings, drawing colour and the thickness dialog; see pens.h.
#include "graphics/pens.h"

#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

DrawingSettings& Storage() {
  static DrawingSettings settings;
  return settings;
}

// Default thickness screen: it edits nothing and returns 0, the status of an empty entry, so
// PenThicknessDialog still goes on.
int UnchangedThickness(int, std::array<int, kDrawingColours>&, float&) { return 0; }

}  // namespace

PenThicknessScreenProc PenThicknessScreen = UnchangedThickness;

DrawingSettings& TheDrawingSettings() { return Storage(); }

void ResetDrawingSettings() {
  Storage() = DrawingSettings{};
  PenThicknessScreen = UnchangedThickness;
}

// Family 8 gives 7, 0 … 15 give c mod 8 (12 gives 4), and anything else gives 0. The effective
// colour is read back after SetColor so that CurrentDrawColour can spot a later direct change.
void SetDrawColor(int c) {
  int family = 0;
  if (c == 8) {
    family = 7;
  } else if (c >= 0 && c <= 15) {
    family = c % 8;
  }
  Storage().hueFamily = family;
  platform::SetColor(c);
  Storage().drawColour = c;
  Storage().drawColourEffective = platform::GetColor();
}

int CurrentDrawColour() {
  const DrawingSettings& s = Storage();
  const int effective = platform::GetColor();
  return effective == s.drawColourEffective ? s.drawColour : effective;
}

float StrokeOffsetStep() {
  const DrawingSettings& s = Storage();
  // A zero divisor falls back to the plain spacing rather than dividing by zero.
  return s.deviceDivisor != 0.0f ? s.strokeSpacing / s.deviceDivisor : s.strokeSpacing;
}

void PenThicknessDialog(int& status) {
  DrawingSettings& s = Storage();
  status = PenThicknessScreen(s.deviceColour, s.PenThickness, s.strokeSpacing);
  // These are set whatever status the screen returned, even when it was cancelled.
  Storage().markSize = 1.0f;
  Storage().deviceColour = 15;
}

}  // namespace graphics
