// What one change of the input half was, found by comparing the compact
// copies before and after it: the kind of object, what happened to it and its
// numbers. The undo and redo commands name the change from this.
#pragma once

#include "model/input_copy.h"

namespace model {

enum class ChangedObject {
  kNothing,
  kXAxis,
  kYAxis,
  kWall,
  kTier,
  kOpening,
  kLogSplit,
  kDowel,
  kBeam,
  kOpeningType,
  kOptions,
  kNewProject,
  kLoadedProject,
};

enum class ChangeAction { kAdded, kChanged, kMoved, kDeleted };

struct InputChange {
  ChangedObject object = ChangedObject::kNothing;
  ChangeAction action = ChangeAction::kChanged;
  int wall = 0;    // the wall of a tier, opening, log split or dowel
  int number = 0;  // the object's own number (an axis, wall, tier, …)
};

// The change from `before` to `after`. Where several parts differ (an axis
// deleted with the walls on it), the first in the order axes, walls, beams,
// opening types, options names it.
InputChange DescribeChange(const InputCopy& before, const InputCopy& after);

}  // namespace model
