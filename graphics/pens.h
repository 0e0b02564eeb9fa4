// State of the kernel's output: the output mode, the pens of vector devices
// (thickness per colour, stroke spacing, dash pattern), the face fill mode
// and the shading of filled faces.
#pragma once

#include <array>

#include "graphics/geometry.h"

namespace graphics {

inline constexpr int kDrawingColours = 16;  // palette indices 0 … 15
inline constexpr int kMaxDashLengths = 8;

// Output modes of OutputDisplayList.
enum OutputModeValue : int {
  kOutputScreen = 0,
  kOutputMeasure = 1,  // extents only, nothing drawn (WID_GRAN)
  kOutputDevice = 2,   // screen, then DevicePlot (printer, plotter, stroke files)
  // 3, 4, 5, 7: screen, then the list routine of a file writer.
  kOutputPointFile = 3,
  kOutputDxf = 4,
  kOutputTriangleFile = 5,
  kOutputPlotter = 7,
};
inline constexpr int kOutputModes = 8;

// Dash lengths in drawing units, cycled along a line of colours 0 … 7.
struct DashPattern {
  int count = 2;
  std::array<float, kMaxDashLengths> lengths{4.0f, 2.0f};
};

struct DrawingSettings {
  int OutputMode = kOutputScreen;

  // Extra strokes on each side of a line, per colour 0 … 15.
  std::array<int, kDrawingColours> PenThickness{0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0, 1, 3};
  float strokeSpacing = 0.25f;  // drawing units between parallel strokes
  float deviceDivisor = 1.0f;   // the printer sets its scale here
  DashPattern dashPattern{};
  float markSize = 1.0f;  // half-diagonal of a one-point polyline on a device
  // Colour of the vector-device output: chooses dashes and thickness and is
  // the pen of its moves. Device mode takes the list's colour; the thickness
  // dialog sets 15.
  int deviceColour = 15;

  int hueFamily = 0;  // 0 … 7, set by SetDrawColor
  // Colour last requested through SetDrawColor and the device's effective
  // colour it gave (they differ for 0, 7, 8, 15 on light backgrounds).
  int drawColour = 0;
  int drawColourEffective = 0;
  int fillMode = 0;    // 0 faces as outlines, 1 shaded
  int shadingLaw = 0;  // 0 |I|, 1 I², 2 I⁴
  int shadeLevels = 50;
  int rampStride = 64;
  int rampOffset = 26;

  // Set when an Escape stopped the picture going to a file or printer: its
  // writer then discards what was written (see KeyWaiting).
  bool outputAbandoned = false;

  // Extents accumulated in measuring mode, in view coordinates.
  ViewRect extents{0.0f, 0.0f, 420.0f, 300.0f};
  bool extentsFirstPoint = true;
};

DrawingSettings& TheDrawingSettings();
// Back to the start-of-program values (tests call it between cases).
void ResetDrawingSettings();

// Hue family := c mod 8 (8 gives 7, above 15 gives 0), then the device colour c.
void SetDrawColor(int c);

// The drawing colour a display list records and a device or writer receives
// as its pen: the colour requested through SetDrawColor, so that exports do
// not depend on the screen's background scheme; when the device colour was
// changed directly since then, the device's current colour.
int CurrentDrawColour();

// Distance between parallel strokes of a thick pen: spacing / divisor.
float StrokeOffsetStep();

// The screen part of the thickness dialog: shows the sixteen colours with
// their thickness under "Толщина", lets the user edit them, asks for the
// stroke spacing and returns the status of that entry (1 entered, 0 empty,
// −1 cancelled). It is handed the device colour to start on, the thickness
// table and the spacing to edit. The panel installs it; the default changes
// nothing and returns 0.
using PenThicknessScreenProc = int (*)(int colour, std::array<int, kDrawingColours>& thickness,
                                       float& spacing);
extern PenThicknessScreenProc PenThicknessScreen;

// Runs the thickness screen, then sets the mark size to 1 and the device
// colour to 15. Printer and plotter call it before their output.
void PenThicknessDialog(int& status);

}  // namespace graphics
