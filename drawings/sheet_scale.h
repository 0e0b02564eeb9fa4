// Scale and dimension-text size shared by every log sketch and dimension line,
// and the one routine through which sketches add their points.
#pragma once

namespace drawings {

inline constexpr float kDefaultDimTextHeight = 5.0f;
// Character width used for every text fit, as a share of DimTextHeight.
inline constexpr float kDimCharWidthFactor = 0.7f;

// Drawing units per centimetre for all sketches. Sheets are laid out in
// millimetres of paper, so 0.2 is a scale of 1:50. The table, development
// and cutting-plan pages copy their own scale here before drawing; the house
// drawing sets 1. Held in the output settings beside those page scales.
float& SheetScale();

// Height of dimension texts in drawing units (5 by default), held in the
// sheet state. The dowel and cut chains set 2 before drawing; the pages set
// their own value.
float& DimTextHeight();

// 0.7 × DimTextHeight.
float DimCharWidth();

// Adds the sketch point (x, y), given in centimetres of the log, to the open
// line of the display list, both coordinates multiplied by SheetScale, z = 0.
void AddSketchPoint(float x, float y);

}  // namespace drawings
