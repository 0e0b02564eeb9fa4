// The plotter writer: the current picture as an HP-GL pen-plotter program
// (.PLT). The picture goes through the kernel's vector-device output, so its
// lines arrive as pen moves and draws (parallel strokes for thick pens, texts
// as strokes), which this writer turns into HP-GL commands in plotter units
// from the lowest-left corner of the picture's extents.
#pragma once

#include <cstdio>

#include "graphics/geometry.h"

namespace drawings {

// View units per plotter unit.
inline constexpr double kPlotterStep = 0.02488;

// Plotter units of a view distance: (d / 0.02488) · k, truncated towards zero.
long long PlotterUnits(double viewDistance, double k);

// The pen thickness dialog, the first line with the picture's extents, the
// picture composed again by WID_RIS in the plotter output mode, and the last
// line.
void WritePlotterFile(std::FILE* file);

// The DevicePlot hook while the file is written: pen > 0 selects the device
// pen and moves there with the pen up, pen 0 draws with the pen down; each
// also on the screen. Negative pens write nothing.
void PlotterHook(float x, float y, int pen);

// The list routine of the plotter output mode: the list's colour becomes the
// device pen and the list goes through the vector-device output.
void PlotterListRoutine(int pen);

}  // namespace drawings
