// Placing openings by pointing in a wall's elevation: typed openings at a
// cursor anchored on their outline, free and figured openings between two
// corners, and log splits on the centres of courses. Each command asks for
// the wall, works in its plane (wall_plane.h) and gives the plane back when
// the user gives up a pick.
#pragma once

namespace model {

void PlaceTypedOpenings();

// kind: kFreeOpening or kFiguredOpening.
void PlaceCornerOpenings(int kind);

void PlaceLogSplits();

}  // namespace model
