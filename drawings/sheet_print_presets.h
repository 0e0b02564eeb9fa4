// What the sheet commands set on the printer before their output submenu:
// the log tables and the wall developments print on 210 × 297 mm sheets
// with the drawing's X axis along the sheet's length (one table sheet, or one
// development, lying across each printed sheet); the cutting plan keeps the
// sheet size and puts the drawing's X axis along the printer's width.
#pragma once

#include "graphics/printer_state.h"

namespace drawings {

inline constexpr graphics::SheetDimensions kTableSheetPage{210.0f, 297.0f};

// Sheet size 210 × 297, orientation 1.
void PresetTablePrinting();

// Orientation 0; the sheet size stays as it is.
void PresetPlanPrinting();

}  // namespace drawings
