// Printing from the sheet commands' output submenu: at scale 1 with the
// sheet size and orientation the sheet command preset, through a simpler
// dialog that asks its numbers as questions.
#pragma once

namespace graphics {

// Measures the current picture and runs SheetPrinterDialog at scale 1 with
// shifts 0 (values of this command alone; the device divisor is kept).
void SheetPrintCommand();

// The dialog over the picture window (x1, y1) … (x2, y2); "9" prints every
// sheet and returns, "0" or any other key returns.
void SheetPrinterDialog(float& x1, float& y1, float& x2, float& y2, float& scale, float& shiftX,
                        float& shiftY);

}  // namespace graphics
