// Floor beams as the beam commands change them: the direction an axis gives a
// beam, a beam placed between two parallel axes, removal with the gap closed,
// and the axis numbers a beam of each direction may take.
#pragma once

#include "base/table.h"
#include "model/project.h"
#include "model/status.h"

namespace model {

inline constexpr int kBeamAlongY = 1;  // spans Y axes, at a fixed X
inline constexpr int kBeamAlongX = 2;  // spans X axes, at a fixed Y

// The direction of a beam that starts or ends on axis number a: along Y for a
// Y axis, along X for an X axis; 0 for a number that names no axis.
int BeamDirectionOfAxis(const Project& project, int axisNumber);

// True when axis number a is an axis of the family a beam of `direction`
// spans (Y axes for direction 1, X axes for direction 2).
bool IsBeamAxis(const Project& project, int direction, int axisNumber);

// Why two picked axes make no beam.
enum class BeamAxesCheck {
  kOk,
  kNotAxes,      // a number that names no axis
  kNotParallel,  // one Y axis and one X axis
};

BeamAxesCheck CheckBeamAxes(const Project& project, int axis1, int axis2);

// The beam between two parallel axes (in either order; axis1 becomes the
// smaller number) through the point (x, y, z): its fixed coordinate is x for
// a beam along Y and y for a beam along X, its height z, no overhangs. The
// axes must have passed CheckBeamAxes.
Beam BeamThrough(const Project& project, int axis1, int axis2, float x, float y, float z);

// Removes beam b: the later beams move down one index. BadIndex for a beam
// that does not exist.
Status RemoveBeam(Project& project, int b);

}  // namespace model
