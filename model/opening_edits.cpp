// Opening and opening-type edits; see opening_edits.h.
#include "model/opening_edits.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/log_inputs.h"

namespace model {

// Any value of kAnchorLeft or more wraps to kAnchorRight: 1 → −1, −1 → 0, 0 → 1.
int NextAnchor(int anchor) {
  const int next = anchor + 1;
  return next > kAnchorLeft ? kAnchorRight : next;
}

// Example with width 90: left (1) gives 0, centre (0) gives 45, right (−1) gives 90.
float AnchorShift(int anchor, float width) { return static_cast<float>(1 - anchor) * width / 2.0f; }

Opening TypedOpening(int type, float cursorOffset, int anchor, float typeWidth, float sill) {
  Opening o;
  o.openingKind = type;
  // Example: cursor at 300, centre anchor and type width 90 give a start offset of 255.
  o.offset = cursorOffset - AnchorShift(anchor, typeWidth);
  o.sillHeight = sill;
  o.width = 0.0f;
  o.height = 0.0f;
  o.step = 0.0f;
  return o;
}

Opening CornerOpening(int kind, float offset1, float z1, float offset2, float z2, float step) {
  Opening o;
  o.openingKind = kind;
  // Example: corners (100, 50) and (40, 200) give offset 40, width 60, sill 50 and height 150.
  o.offset = std::min(offset1, offset2);
  o.width = std::fabs(offset2 - offset1);
  o.sillHeight = std::min(z1, z2);
  o.height = std::fabs(z2 - z1);
  o.step = kind == kFiguredOpening ? step : 0.0f;
  return o;
}

Opening LogSplitAt(float offset, float z, float courseHeight) {
  Opening o;
  o.openingKind = kLogSplit;
  o.offset = offset;
  o.width = 0.0f;
  // Example: z 21 with course height 14 gives sill 14 and height 14.
  o.sillHeight = z - courseHeight / 2.0f;
  o.height = courseHeight;
  o.step = 0.0f;
  return o;
}

bool IsOpening(const Project& project, int w, int k) {
  if (w < 1 || w > std::min(project.nWalls, kMaxWalls)) return false;
  return k >= 1 && k <= std::min(project.walls[w].nOpenings, kMaxOpenings);
}

Status RemoveOpening(Project& project, int w, int k) {
  if (!IsOpening(project, w, k)) return Status::BadIndex;
  Wall& wall = project.walls[w];
  // Tables are 1-based, so reading slot nOpenings stays in range; the emptied last slot is reset
  // so no stale opening stays behind.
  for (int i = k; i < wall.nOpenings; ++i) wall.openings[i] = wall.openings[i + 1];
  wall.openings[wall.nOpenings] = Opening{};
  --wall.nOpenings;
  return Status::Ok;
}

// Sorts copies of the offsets together with their original indices. The strict < keeps equal
// offsets in place. Example: offsets 300, 100, 200 sort to origin order 2, 3, 1, so k = 1 returns
// 3.
int IndexAfterSort(const Wall& wall, int k) {
  const int n = std::min(wall.nOpenings, kMaxOpenings);
  if (k < 1 || k > n) return k;
  std::array<float, kMaxOpenings + 1> offset{};
  std::array<int, kMaxOpenings + 1> origin{};
  for (int i = 1; i <= n; ++i) {
    offset[static_cast<std::size_t>(i)] = wall.openings[i].offset;
    origin[static_cast<std::size_t>(i)] = i;
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const auto a = static_cast<std::size_t>(i);
      const auto b = static_cast<std::size_t>(j);
      if (offset[b] < offset[a]) {
        std::swap(offset[a], offset[b]);
        std::swap(origin[a], origin[b]);
      }
    }
  }
  for (int i = 1; i <= n; ++i) {
    if (origin[static_cast<std::size_t>(i)] == k) return i;
  }
  // Any k outside 1 … n has already returned unchanged at the range check.
  return k;
}

int SwappedKind(int kind) {
  if (kind == kFiguredOpening) return kFreeOpening;
  if (kind == kFreeOpening) return kFiguredOpening;
  return kind;
}

OpeningExtent ExtentOf(const Project& project, const Opening& opening) {
  const OpeningSize size = OpeningSizeOf(project, opening);
  return {size.width, size.height};
}

Status ChooseTypeSlot(Project& project, int t) {
  if (t < 1) return Status::BadIndex;
  if (t > kMaxOpeningTypes) return Status::CapacityFull;
  // A smaller t never shrinks the table.
  project.nOpeningTypes = std::max(project.nOpeningTypes, t);
  return Status::Ok;
}

bool IsOpeningType(const Project& project, int type) {
  return type >= 1 && type <= std::min(project.nOpeningTypes, kMaxOpeningTypes);
}

}  // namespace model
