// The development of one wall as a sheet: every log of the wall in its place
// with its sketch and caption, the openings with their sizes, the chains of
// dimensions between the axes, to the openings and to the dowels, and the
// sheet border.
#pragma once

#include "model/project.h"

namespace drawings {

// Sheet geometry: the wall start at x = 55, height 0 at y = 50, SheetScale
// sheet units per centimetre; the border (0, 0) … (277, 199).
inline constexpr float kDevelopmentStartX = 55.0f;
inline constexpr float kDevelopmentBaseY = 50.0f;

// The picture hook: the current wall of the program's project.
void DrawWallDevelopment();
// Wall w's development (nothing but the window frame and border for an index
// outside the walls).
void DrawWallDevelopment(const model::Project& project, int w);

// Opening k of wall w as four lines around its rectangle and as its width and
// height dimensions, in sheet units from the wall's scaled plan origin; each
// a list of its own.
void DrawOpeningOutline(const model::Project& project, int w, int k);
void DrawOpeningDimensions(const model::Project& project, int w, int k);

}  // namespace drawings
