// The wall developments command: one wall at a time as a dimensioned sheet,
// walked through in the development order, its scale fitted to the wall,
// distances measured on the sheet, and the sheet printed or exported.
#pragma once

#include <string>

#include "graphics/geometry.h"

namespace drawings {

// Lets the user point at a place on the sheet; false when the user gave up.
// The program binds the object picker's point pick (a blank takes the cursor
// point, G or K typed coordinates; anything else gives up); the default runs
// the bare cursor and takes its point on a blank.
using SheetPointPicker = bool (*)(graphics::Point3& point);
extern SheetPointPicker PickSheetPoint;
bool PickSheetPointWithCursor(graphics::Point3& point);

// The message of a measured distance from a to b (sheet units) at `scale`:
// its length and its three components in centimetres of the wall, 8 wide
// with 3 decimals, in the current language (code page 866).
std::string DistanceMessage(const graphics::Point3& a, const graphics::Point3& b, float scale);

// Every wall's development in the development order, each made current with
// its scale fitted as the command shows it on entry, and `sheet` called with
// its place 1 … n; the current wall and place are put back afterwards.
void ForEachDevelopment(void (*sheet)(int place));

// In/out key: the key that opened the command; on return the key that left it.
void WallDevelopmentsCommand(unsigned char& key);

}  // namespace drawings
