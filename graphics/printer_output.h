// The printer as a device: the query of the default printer, the start and
// end of a sheet (one job of one page each), and the pen of the printed
// lines, in view coordinates (PrinterPlot, installed as DevicePlot) or in dots.
#pragma once

#include <string>

namespace graphics {

// Asks the default printer for its printable area and dots per inch. No
// printer leaves resolution 0 and DPI 1 (PrinterAnswered is then false).
// SheetSize is not changed.
void PrinterQuery();

// Opens the printer of the last query, reads its answers again, starts a job
// with one page and clips it to the sheet.
void StartSheet();
// Ends the page and the job and moves on to the next sheet. False when the
// job failed or was refused; `error` then says why.
bool EndSheet(std::string& error);

// pen > 0 moves to view point (x, y), pen = 0 draws a line to it; an end
// mark (pen < 0) draws nothing.
void PrinterPlot(float x, float y, int pen);
// The same in dots of the sheet, without mapping.
void PrinterDotPlot(int px, int py, int pen);

// The name every print job carries.
inline constexpr const char* kPrintJobName = "Prelix";

}  // namespace graphics
