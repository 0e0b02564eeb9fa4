// The point file (.GEO): the polylines of the current picture as 3D points in
// world coordinates, unprojected; a point whose pen is above 0 starts a new
// polyline, pen 0 continues it. Texts are not written.
#pragma once

#include <cstdio>

namespace drawings {

inline constexpr const char* kPointFileHeader = "     X     Y    Z  PenNo";

// The editable header, the picture composed again by WID_RIS in the point
// output mode, and the end line " 0 0 0 -1".
void WritePointFile(std::FILE* file);

// The list routine of the point output mode: every committed polyline of the
// list, its first point with pen `pen`, the others with pen 0 (points taken in
// pairs: each pair on its own), each also drawn on the screen.
void PointListRoutine(int pen);

}  // namespace drawings
