// The DXF writer: the current picture as a drawing exchange file (release
// AC1006 header), every display list turned into POINT, LINE, POLYLINE and
// TEXT entities on layer "1" in the list's colour. Coordinates are the lists'
// own (world centimetres for the house, paper millimetres for the sheets).
#pragma once

#include <cstdio>

namespace drawings {

// The fixed header, the entities of the picture composed again by WID_RIS in
// the DXF output mode, and the end of the file.
void WriteDxf(std::FILE* file);

// The entities of the display list just output, in colour `pen` (the list
// routine of the DXF output mode); leaves colour 15 selected.
void DxfListRoutine(int pen);

}  // namespace drawings
