// The cursor in a wall's elevation or in the vertical plane of an axis: the
// working plane, the view facing it, the cursor steps and the wall shown
// alone, taken on entering and given back on leaving.
#pragma once

#include "model/wall_plane_frame.h"

namespace model {

// plane > 0: wall `plane`; plane < 0: the axis numbered −plane (Y axes
// first). Saves the working plane, the view, the cursor point and steps and
// ShownWall; then the working plane runs along the wall or axis with Z
// upwards and its origin at the frame's start point and grid height
// (wall_plane_frame.h), the cursor steps are the horizontal step along the
// plane and across it and the vertical cursor step upwards, a wall is shown
// alone, the view faces the plane and is fitted, and the cursor point is
// brought onto the plane at the place of the plan it was over. False, with
// nothing changed, for a number that names no wall or axis of the project.
bool EnterWallPlane(int plane);

// Gives back everything the matching EnterWallPlane saved, the cursor point
// included; the caller redraws. Nothing happens outside a wall plane.
void LeaveWallPlane();

// True between EnterWallPlane and LeaveWallPlane.
bool InWallPlane();

// The frame of the plane entered last; offsets of openings, log splits and
// dowels are measured along it with OffsetAlong.
const WallPlaneFrame& CurrentWallPlane();

// The cursor's grid (its snapping origin) moves to world point (x, y, z) of
// the plane; the frame that offsets are measured from stays.
void MoveCursorOrigin(float x, float y, float z);

// Forgets every plane entered without restoring anything (a fresh start of
// the program's state, as the tests begin).
void ForgetWallPlanes();

}  // namespace model
