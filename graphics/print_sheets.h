// Printing the current picture over its sheets: each sheet one job, the
// picture composed again for each with the printer as the vector device.
#pragma once

namespace graphics {

// More sheets than this are printed only when the user says yes to their count.
inline constexpr int kSheetsPrintedWithoutAsking = 20;

// The export-menu path: faces as outlines, the status lines, every sheet
// with its corner marks. A job the printer refuses is reported on the panel
// and ends the printing.
void PrintSheets(float x1, float y1, float x2, float y2, float scale, float shiftX, float shiftY);

// The sheets of the last PrintSetup, each StartSheet, the picture (and the
// corner marks when asked), EndSheet, with DevicePlot and OutputMode set for
// the time of it. More than kSheetsPrintedWithoutAsking sheets are asked for
// first, naming their count. A refused job is reported and ends the printing.
void PrintEverySheet(bool cornerMarks);

}  // namespace graphics
