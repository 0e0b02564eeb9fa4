// Inputs of the log generator; see log_inputs.h.
#include "model/log_inputs.h"

namespace model {

OpeningSize OpeningSizeOf(const Project& project, const Opening& opening) {
  OpeningSize size;
  if (opening.openingKind > 0) {
    // A type number beyond the table (a damaged project) has no size rather
    // than reading outside it.
    if (opening.openingKind <= kMaxOpeningTypes) {
      const OpeningType& type = project.openingTypes[opening.openingKind];
      size.width = type.width;
      size.height = type.height;
    }
    return size;
  }
  size.width = opening.width;
  size.height = opening.height;
  if (opening.openingKind == kFiguredOpening) size.step = opening.step;
  return size;
}

WallFrame LogWallFrame(const Project& project, int w) {
  WallFrame frame = WallGeometry(project, w);
  // Also when two distinct axes lie at the same position: a log needs a
  // direction, and the wall's family is the only one it can have.
  if (frame.length == 0.0f) {
    if (frame.family % 2 != 0) {
      frame.dirX = 0.0f;
      frame.dirY = 1.0f;
    } else {
      frame.dirX = 1.0f;
      frame.dirY = 0.0f;
    }
  }
  return frame;
}

bool IsLowerFamily(const Project& project, int family) {
  return family % 2 == project.settings.lowerFamily % 2;
}

}  // namespace model
