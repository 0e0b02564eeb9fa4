// Inserting and removing axes with their references; see axis_edits.h.
#include "model/axis_edits.h"

namespace model {

namespace {

int& AxisCount(Project& project, AxisFamily family) {
  // A reference is returned so that callers change the family's count in place.
  return family == AxisFamily::X ? project.nXAxes : project.nYAxes;
}

WallAxis& AxisAt(Project& project, AxisFamily family, int index) {
  return AxisRecord(project, AxisRef{family, index});
}

// Adds `delta` to every index of the walls' ends in `family` that lies at or
// above `from`.
void ShiftWallIndices(Project& project, AxisFamily family, int from, int delta) {
  // Walls are numbered from 1. Each end is tested on its own, so one end can move while the other
  // stays.
  for (int w = 1; w <= project.nWalls; ++w) {
    Wall& wall = project.walls[w];
    int& a = family == AxisFamily::X ? wall.xFrom : wall.yFrom;
    int& b = family == AxisFamily::X ? wall.xTo : wall.yTo;
    if (a >= from) a += delta;
    if (b >= from) b += delta;
  }
}

// Beams store axis numbers shared by both families, so they are shifted by number, not by index.
void ShiftBeamNumbers(Project& project, int from, int delta) {
  for (int b = 1; b <= project.nBeams; ++b) {
    Beam& beam = project.beams[b];
    if (beam.axis1 >= from) beam.axis1 += delta;
    if (beam.axis2 >= from) beam.axis2 += delta;
  }
}

int AxisNumberOf(const Project& project, AxisRef axis) {
  return axis.family == AxisFamily::X ? XAxisNumber(project, axis.index) : YAxisNumber(axis.index);
}

}  // namespace

Status InsertAxis(Project& project, AxisFamily family, float position, int& index) {
  int& count = AxisCount(project, family);
  // The limit kMaxXAxes is applied to both families.
  if (const Status room = CheckRoom(count, kMaxXAxes); room != Status::Ok) return room;
  index = count + 1;
  // The comparison is strict, so an axis at an equal position goes after the existing one. For
  // positions 0, 200, 400, inserting 300 gives index 3.
  for (int i = 1; i <= count; ++i) {
    if (AxisAt(project, family, i).position > position) {
      index = i;
      break;
    }
  }
  // Records are copied from the top down so that none is overwritten before it has moved; the room
  // check above guarantees slot count + 1.
  for (int i = count; i >= index; --i) AxisAt(project, family, i + 1) = AxisAt(project, family, i);
  AxisAt(project, family, index) = WallAxis{position, 0};
  // Beam numbers of X axes follow the Y axes: a new Y axis moves them all,
  // a new X axis those from its own number on.
  const int number = family == AxisFamily::X ? XAxisNumber(project, index) : YAxisNumber(index);
  ++count;
  // References equal to `index` named the axis that now sits at index + 1, so they move as well.
  ShiftWallIndices(project, family, index, 1);
  ShiftBeamNumbers(project, number, 1);
  return Status::Ok;
}

bool AxisUsedByWall(const Project& project, AxisRef axis) {
  for (int w = 1; w <= project.nWalls; ++w) {
    const Wall& wall = project.walls[w];
    const int a = axis.family == AxisFamily::X ? wall.xFrom : wall.yFrom;
    const int b = axis.family == AxisFamily::X ? wall.xTo : wall.yTo;
    // Only the wall's two end indices are compared.
    if (a == axis.index || b == axis.index) return true;
  }
  return false;
}

bool AxisUsedByBeam(const Project& project, AxisRef axis) {
  const int number = AxisNumberOf(project, axis);
  for (int b = 1; b <= project.nBeams; ++b) {
    if (project.beams[b].axis1 == number || project.beams[b].axis2 == number) return true;
  }
  return false;
}

// Shifting starts above the removed axis, so references to the removed axis itself would be left
// dangling. This is why the caller must check AxisUsedByWall and AxisUsedByBeam first.
Status RemoveAxis(Project& project, AxisRef axis) {
  int& count = AxisCount(project, axis.family);
  if (axis.index < 1 || axis.index > count) return Status::BadIndex;
  const int number = AxisNumberOf(project, axis);
  // The last old slot keeps a stale copy beyond the new count.
  for (int i = axis.index; i < count; ++i) {
    AxisAt(project, axis.family, i) = AxisAt(project, axis.family, i + 1);
  }
  --count;
  ShiftWallIndices(project, axis.family, axis.index + 1, -1);
  // Removing a Y axis also lowers nYAxes, so every X axis number falls by one, matching the shift
  // from number + 1.
  ShiftBeamNumbers(project, number + 1, -1);
  return Status::Ok;
}

void LayGridAxes(Project& project, AxisFamily family, float length, int count) {
  // The old axes are replaced without renumbering walls or beams.
  AxisCount(project, family) = count;
  for (int i = 1; i <= count; ++i) {
    // `count` must be at least 2, since the step divides by count − 1. With length 600 and count
    // 4, the positions are 0, 200, 400 and 600.
    const float position = length * static_cast<float>(i - 1) / static_cast<float>(count - 1);
    AxisAt(project, family, i) = WallAxis{position, 0};
  }
  AxisAt(project, family, 1).side = 1;
  AxisAt(project, family, count).side = -1;
}

}  // namespace model
