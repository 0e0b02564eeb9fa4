// Printing from the export menu: the picture fitted to one sheet (turned
// when it is wider than tall) and the printer dialog, which shows the sheets'
// outlines over the picture and prints every sheet with corner marks.
#pragma once

namespace graphics {

// Fits the current picture to the printable area and runs PrinterDialog with
// the device divisor as scale and the shifts kept from the last use; `key`
// returns the key that ended the dialog.
void PrintCommand(unsigned char& key);

// The dialog over the picture window (x1, y1) … (x2, y2), not turned. Its
// menu edits size, scale, shifts, orientation and sheet size; "9" prints.
void PrinterDialog(float& x1, float& y1, float& x2, float& y2, float& scale, float& shiftX,
                   float& shiftY, unsigned char& key);

}  // namespace graphics
