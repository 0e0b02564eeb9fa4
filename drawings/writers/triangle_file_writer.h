// The triangle file (.TRE): the faces of the current picture as triangles in
// world coordinates; quadrilaterals are split along their shorter diagonal.
// Only pictures with faces (the shaded house) give triangles.
#pragma once

#include <cstdio>

#include "graphics/geometry.h"

namespace drawings {

inline constexpr const char* kTriangleFileHeader =
    "  X1   Y1   Z1   X2   Y2   Z2   X3    Y3    Z3  PenNo";

// The editable header, the line " 0", and the triangles of the picture
// composed again by WID_RIS in the triangle output mode. No end mark.
void WriteTriangleFile(std::FILE* file);

// The list routine of the triangle output mode: triangles (type 3) as they
// are, quadrilaterals (type 4) and strips (type 5) split; other lines give
// nothing.
void TriangleListRoutine(int pen);

// The two triangles of the quadrilateral p1 p2 p3 p4: along p2–p4 when that
// diagonal is not longer than p1–p3, else along p1–p3.
struct TrianglePair {
  graphics::Point3 a[3];
  graphics::Point3 b[3];
};
TrianglePair SplitQuad(const graphics::Point3& p1, const graphics::Point3& p2,
                       const graphics::Point3& p3, const graphics::Point3& p4);

}  // namespace drawings
