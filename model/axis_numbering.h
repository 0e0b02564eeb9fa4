// The two numbering schemes used wherever an axis or an axis crossing is picked
// and in beam records: axis numbers (Y axes first, X axes after them) and node
// numbers (crossings of one X axis with one Y axis).
#pragma once

#include "model/project.h"

namespace model {

enum class AxisFamily { X, Y };

// One axis of one family by its index in that family's table.
struct AxisRef {
  AxisFamily family = AxisFamily::Y;
  int index = 0;
};

// A crossing of X axis `x` and Y axis `y`.
struct NodeRef {
  int x = 0;
  int y = 0;
};

// Axis number of Y axis i: i itself.
constexpr int YAxisNumber(int yIndex) { return yIndex; }

// Axis number of X axis i: it follows the Y axes.
inline int XAxisNumber(const Project& project, int xIndex) { return project.nYAxes + xIndex; }

// The axis an axis number denotes: numbers above nYAxes are X axes.
inline AxisRef AxisOfNumber(const Project& project, int number) {
  if (number > project.nYAxes) return {AxisFamily::X, number - project.nYAxes};
  return {AxisFamily::Y, number};
}

// True when the axis number names one of the axes the project holds.
inline bool IsAxisNumberInUse(const Project& project, int number) {
  return number >= 1 && number <= project.nYAxes + project.nXAxes;
}

// Node number of the crossing of X axis `x` and Y axis `y`.
inline int NodeNumber(const Project& project, int xIndex, int yIndex) {
  return (xIndex - 1) * project.nYAxes + yIndex;
}

// The crossing a node number denotes; {0, 0} while there is no Y axis.
inline NodeRef NodeOfNumber(const Project& project, int node) {
  if (project.nYAxes <= 0) return {};
  return {(node - 1) / project.nYAxes + 1, (node - 1) % project.nYAxes + 1};
}

// The axis record an AxisRef names.
inline const WallAxis& AxisRecord(const Project& project, AxisRef axis) {
  return axis.family == AxisFamily::X ? project.xAxes[axis.index] : project.yAxes[axis.index];
}
inline WallAxis& AxisRecord(Project& project, AxisRef axis) {
  return axis.family == AxisFamily::X ? project.xAxes[axis.index] : project.yAxes[axis.index];
}

}  // namespace model
