// Changes to the plan grid that keep every reference valid: an axis inserted
// in order of position or removed, with the walls' axis indices and the
// beams' axis numbers renumbered, and the even grid of a new project.
#pragma once

#include "model/axis_numbering.h"
#include "model/project.h"
#include "model/status.h"

namespace model {

inline constexpr int kMinGridAxes = 2;

// Inserts an axis of `family` at `position` before the first axis of that
// family lying further (at the end when none does), with side 0. Walls'
// indices and beams' axis numbers at or above the new axis move up one.
// CapacityFull when the family holds 50 axes; `index` is the new axis's index.
Status InsertAxis(Project& project, AxisFamily family, float position, int& index);

// True when a wall starts, ends or stands on the axis.
bool AxisUsedByWall(const Project& project, AxisRef axis);
// True when a beam starts or ends on the axis (by its axis number).
bool AxisUsedByBeam(const Project& project, AxisRef axis);

// Removes the axis: later axes move down one index, the walls' indices and
// the beams' axis numbers above it move down one. The caller has made sure
// that no wall or beam uses it. BadIndex for an axis outside the table.
Status RemoveAxis(Project& project, AxisRef axis);

// True when a new project may have `count` axes along one direction.
constexpr bool IsGridAxisCount(int count) { return count >= kMinGridAxes && count <= kMaxXAxes; }

// The evenly spaced axes of a new project: `count` axes from 0 to `length`,
// the first bound with side +1, the last with −1, the others 0.
void LayGridAxes(Project& project, AxisFamily family, float length, int count);

}  // namespace model
