// Output of display lists to vector devices (printer, plotter, stroke files):
// pen moves and draws in view coordinates through the DevicePlot hook, with
// dashes for colours 0 … 7 and parallel strokes for thick pens.
#pragma once

#include <cstdio>
#include <span>

#include "graphics/polyline_offset.h"

namespace graphics {

// A device's pen: pen > 0 lifts the pen, takes pen number `pen` and moves to
// (x, y); pen = 0 draws from the last position to (x, y); pen < 0 is an end mark.
using DevicePlotProc = void (*)(float x, float y, int pen);
extern DevicePlotProc DevicePlot;

// The kernel's own DevicePlot: a StrokeLine into the stroke file (when one is
// set) and the same move or line on the screen.
void KernelDevicePlot(float x, float y, int pen);

// The screen side of a device hook: the same move (pen > 0) or line (pen = 0)
// on the screen; nothing for an end mark.
void ScreenPlot(float x, float y, int pen);

// The text file the kernel's hook writes, or nullptr for none. The stroke-file
// writer sets it for the time of its output.
void SetStrokeFile(std::FILE* file);
std::FILE* StrokeFile();
// One stroke line: x and y as %5.2f, each followed by a blank, then the pen
// number, CR LF. Nothing without a stroke file.
void StrokeLine(float x, float y, int pen);

// Dash step: a line of colour c through `points` (view coordinates), cut into
// dashes for c <= 7 (pattern continued across vertices), each run drawn by
// the thick-pen step.
void PlotLine(std::span<const ViewPoint> points, int c);
// Thick-pen step: the run, then PenThickness[c] parallel copies on each side
// at multiples of the stroke offset step.
void PlotRun(std::span<const ViewPoint> run, int c);

// The vector-device output of the current display list with the device
// colour: polylines (one point: a small diamond) and texts as strokes.
void OutputListToDevice();

// DevicePlot := KernelDevicePlot, no stroke file.
void ResetDeviceOutput();

}  // namespace graphics
