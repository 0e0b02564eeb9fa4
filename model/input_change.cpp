// Naming a change of the input half; see input_change.h.
#include "model/input_change.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace model {

namespace {

// Equal pointers count as unchanged without reading any bytes, which is the common case because
// copies share unchanged parts. Two different pointers must both be non-null.
bool Differ(const InputPart& a, const InputPart& b) { return a != b && *a != *b; }

// A list of packed elements of `size` bytes each, after `skip` bytes.
struct PackedList {
  const std::string& bytes;
  std::size_t skip;
  std::size_t size;
  // Only whole elements are counted: with skip 4, size 8 and 20 bytes the count is 2. The bytes
  // must hold at least skip bytes.
  int Count() const { return static_cast<int>((bytes.size() - skip) / size); }
  // Element i starts at skip + (i - 1) * size, so element 1 of an axis list starts at byte 4.
  std::string_view Element(int i) const {  // 1-based
    return std::string_view(bytes).substr(skip + static_cast<std::size_t>(i - 1) * size, size);
  }
};

struct ListChange {
  ChangeAction action = ChangeAction::kChanged;
  int number = 0;  // 0: the lists are equal
};

// The first element where the lists part: added or deleted when the counts
// differ, changed otherwise.
ListChange CompareLists(const PackedList& before, const PackedList& after) {
  // Trace for before A B C: after A X C gives changed 2, after A B C D gives added 4, and after A
  // C gives deleted 2, the first position where the lists part.
  const int common = std::min(before.Count(), after.Count());
  int first = 1;
  while (first <= common && before.Element(first) == after.Element(first)) ++first;
  if (before.Count() < after.Count()) return {ChangeAction::kAdded, first};
  if (before.Count() > after.Count()) return {ChangeAction::kDeleted, first};
  if (first > common) return {};
  return {ChangeAction::kChanged, first};
}

InputChange AxisChange(ChangedObject object, const std::string& before, const std::string& after) {
  // Axis lists start with their packed int count, which is skipped.
  const PackedList a{before, sizeof(int), kPackedAxisSize};
  const PackedList b{after, sizeof(int), kPackedAxisSize};
  ListChange change = CompareLists(a, b);
  // The position is the element's first field.
  if (change.action == ChangeAction::kChanged &&
      a.Element(change.number).substr(0, 4) != b.Element(change.number).substr(0, 4)) {
    // Only a changed position counts as moved. An element whose side alone changed stays changed.
    change.action = ChangeAction::kMoved;
  }
  return {object, change.action, 0, change.number};
}

bool IsLogSplit(std::string_view packedOpening) {
  int kind = 0;
  // Byte 8 holds openingKind, the third packed field. memcpy reads it without assuming alignment.
  std::memcpy(&kind, packedOpening.data() + 8, sizeof kind);  // after offset and sill
  return kind == kLogSplit;
}

InputChange WallPartChange(int wall, const std::string& before, const std::string& after) {
  const PackedWall a = SplitWallPart(before);
  const PackedWall b = SplitWallPart(after);
  if (a.tiers != b.tiers) {
    // Wall element lists carry no count prefix, because the counts sit in the wall's header, so
    // skip is 0. Tiers are checked before openings and dowels, and the first list that differs
    // names the change.
    const ListChange c = CompareLists({a.tiers, 0, kPackedTierSize}, {b.tiers, 0, kPackedTierSize});
    return {ChangedObject::kTier, c.action, wall, c.number};
  }
  if (a.openings != b.openings) {
    const PackedList pa{a.openings, 0, kPackedOpeningSize};
    const PackedList pb{b.openings, 0, kPackedOpeningSize};
    const ListChange c = CompareLists(pa, pb);
    // A deleted opening exists only in the before list, and an added or changed one only in the
    // after list. That list is the one that tells whether it was a log split.
    const PackedList& holder = c.action == ChangeAction::kDeleted ? pa : pb;
    const bool split = c.number <= holder.Count() && IsLogSplit(holder.Element(c.number));
    return {split ? ChangedObject::kLogSplit : ChangedObject::kOpening, c.action, wall, c.number};
  }
  if (a.dowels != b.dowels) {
    const ListChange c =
        CompareLists({a.dowels, 0, kPackedDowelSize}, {b.dowels, 0, kPackedDowelSize});
    return {ChangedObject::kDowel, c.action, wall, c.number};
  }
  // No list differs, so the wall's own header fields changed. The wall's number goes in number,
  // not in wall.
  return {ChangedObject::kWall, ChangeAction::kChanged, 0, wall};
}

InputChange WallsChange(const InputCopy& before, const InputCopy& after) {
  const std::size_t common = std::min(before.walls.size(), after.walls.size());
  // Walls are matched by position: deleting wall 2 of 4 stops the scan at wall 2 and gives deleted
  // 2.
  std::size_t first = 0;
  while (first < common && !Differ(before.walls[first], after.walls[first])) ++first;
  const int number = static_cast<int>(first) + 1;
  if (before.walls.size() < after.walls.size()) {
    return {ChangedObject::kWall, ChangeAction::kAdded, 0, number};
  }
  if (before.walls.size() > after.walls.size()) {
    return {ChangedObject::kWall, ChangeAction::kDeleted, 0, number};
  }
  // The counts are the same and no wall differs, so nothing changed.
  if (first == common) return {};
  return WallPartChange(number, *before.walls[first], *after.walls[first]);
}

InputChange ListPartChange(ChangedObject object, std::size_t size, const std::string& before,
                           const std::string& after) {
  // Beam and opening type lists carry an int count prefix, like the axis lists.
  const ListChange c = CompareLists({before, sizeof(int), size}, {after, sizeof(int), size});
  return {object, c.action, 0, c.number};
}

}  // namespace

// When every part is equal the result is kNothing. kNewProject and kLoadedProject never come from
// here.
InputChange DescribeChange(const InputCopy& before, const InputCopy& after) {
  if (Differ(before.xAxes, after.xAxes)) {
    return AxisChange(ChangedObject::kXAxis, *before.xAxes, *after.xAxes);
  }
  if (Differ(before.yAxes, after.yAxes)) {
    return AxisChange(ChangedObject::kYAxis, *before.yAxes, *after.yAxes);
  }
  if (const InputChange walls = WallsChange(before, after);
      walls.object != ChangedObject::kNothing) {
    return walls;
  }
  if (Differ(before.beams, after.beams)) {
    return ListPartChange(ChangedObject::kBeam, kPackedBeamSize, *before.beams, *after.beams);
  }
  if (Differ(before.openingTypes, after.openingTypes)) {
    return ListPartChange(ChangedObject::kOpeningType, kPackedOpeningTypeSize, *before.openingTypes,
                          *after.openingTypes);
  }
  // Settings are not broken down: any difference is reported as options with no number.
  if (Differ(before.settings, after.settings)) return {ChangedObject::kOptions};
  return {};
}

}  // namespace model
