// Checks of a placed or changed opening or dowel against its wall: what a
// carpenter could not build as drawn. They warn and never refuse; the
// commands show the warnings and keep the record.
#pragma once

#include "model/project.h"

namespace model {

// What is wrong with an opening, as bits.
inline constexpr int kOpeningAboveWall = 1;     // its top reaches above the wall's last course
inline constexpr int kOpeningOverlaps = 2;      // it overlaps another opening of the wall
inline constexpr int kOpeningPastWallEnds = 4;  // it runs past the start or end of the wall

// The bottom and top heights of wall w's courses: from the lower edge of its
// first course to the upper edge of its last (a half log counts with the half
// it keeps).
struct WallHeights {
  float bottom = 0.0f;
  float top = 0.0f;
};
WallHeights WallCourseHeights(const Project& project, int w);

// The warnings of opening k of wall w (0 when nothing is wrong or the opening
// does not exist). A log split is a cut through one course, not a hole: it is
// checked only against the wall's ends.
int OpeningWarnings(const Project& project, int w, int k);

// True when dowel k of wall w reaches more than half a course below the
// wall's first course or above its last (a dowel may go on into a plate or
// a beam on the wall, not through the air).
bool DowelOutsideCourses(const Project& project, int w, int k);

}  // namespace model
