// A compact copy of the project's input half (settings, axes, walls with their
// tiers, openings and dowels, opening types, beams): each part is packed into
// bytes holding only the used elements, field by field, and a part equal to
// the same part of an earlier copy is shared with it instead of stored again.
// Copies of successive edits therefore cost about the one part that changed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/project.h"

namespace model {

// Packed bytes of one part; shared between copies that hold the same part.
using InputPart = std::shared_ptr<const std::string>;

struct InputCopy {
  InputPart settings;
  InputPart xAxes;
  InputPart yAxes;
  InputPart openingTypes;
  InputPart beams;
  std::vector<InputPart> walls;  // one part per wall, in wall order
};

// Fixed sizes of the packed elements, so that element i of a packed list is
// the bytes [i * size, (i + 1) * size).
inline constexpr std::size_t kPackedAxisSize = 8;
inline constexpr std::size_t kPackedTierSize = 48;
inline constexpr std::size_t kPackedOpeningSize = 24;
inline constexpr std::size_t kPackedDowelSize = 12;
inline constexpr std::size_t kPackedOpeningTypeSize = 8 + kOpeningTypeNameLength + 1;
inline constexpr std::size_t kPackedBeamSize = 28;
// A wall's own fields before its element lists: the three counts, then the
// family, the four axis numbers, the courses, the section and the code.
inline constexpr std::size_t kPackedWallHeaderSize = 13 * 4;

// The input half of `project`. Parts equal to those of `previous` (when
// given) are taken from it.
InputCopy CopyInput(const Project& project, const InputCopy* previous = nullptr);

// Puts the copied input half back into `project`: every input table as it was
// copied, the elements past each count reset to their defaults. The logs and
// the shown wall are left to the caller.
void RestoreInput(const InputCopy& copy, Project& project);

// True when both copies hold the same bytes in every part.
bool SameInput(const InputCopy& a, const InputCopy& b);

// The packed lists of one wall part: its tiers, openings and dowels.
struct PackedWall {
  std::string header;
  std::string tiers;
  std::string openings;
  std::string dowels;
};
PackedWall SplitWallPart(const std::string& part);

// Bytes `copy` holds that `shared` does not (its own parts, counted once, and
// its table of wall parts): what keeping `copy` beside `shared` costs. With
// `shared` null, everything it holds.
std::size_t OwnBytes(const InputCopy& copy, const InputCopy* shared);

}  // namespace model
