// Beam data operations; see beam_edits.h.
#include "model/beam_edits.h"

#include <algorithm>

#include "model/axis_numbering.h"

namespace model {

int BeamDirectionOfAxis(const Project& project, int axisNumber) {
  // With 3 Y axes and 2 X axes, number 4 is X axis 1 and gives kBeamAlongX, while 6 gives 0.
  if (!IsAxisNumberInUse(project, axisNumber)) return 0;
  return AxisOfNumber(project, axisNumber).family == AxisFamily::Y ? kBeamAlongY : kBeamAlongX;
}

bool IsBeamAxis(const Project& project, int direction, int axisNumber) {
  const int family = BeamDirectionOfAxis(project, axisNumber);
  // The test against 0 means that direction 0 never matches any axis.
  return family != 0 && family == direction;
}

BeamAxesCheck CheckBeamAxes(const Project& project, int axis1, int axis2) {
  const int d1 = BeamDirectionOfAxis(project, axis1);
  const int d2 = BeamDirectionOfAxis(project, axis2);
  // A number that names no axis wins over a mix of families.
  if (d1 == 0 || d2 == 0) return BeamAxesCheck::kNotAxes;
  return d1 == d2 ? BeamAxesCheck::kOk : BeamAxesCheck::kNotParallel;
}

Beam BeamThrough(const Project& project, int axis1, int axis2, float x, float y, float z) {
  Beam beam;
  // Only axis1 fixes the direction, which is why the axes must already have passed CheckBeamAxes.
  beam.direction = BeamDirectionOfAxis(project, axis1);
  beam.fixedCoordinate = beam.direction == kBeamAlongY ? x : y;
  beam.height = z;
  beam.axis1 = std::min(axis1, axis2);
  beam.axis2 = std::max(axis1, axis2);
  beam.overhang1 = 0.0f;
  beam.overhang2 = 0.0f;
  return beam;
}

Status RemoveBeam(Project& project, int b) {
  if (b < 1 || b > project.nBeams) return Status::BadIndex;
  // Later beams move down one place, and the old last slot stays beyond nBeams.
  for (int i = b; i < project.nBeams; ++i) project.beams[i] = project.beams[i + 1];
  --project.nBeams;
  return Status::Ok;
}

}  // namespace model
