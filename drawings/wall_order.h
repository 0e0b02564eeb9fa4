// The order in which the wall developments walk through the walls: walls on
// X axes, then walls on Y axes, then slanted walls, each group by its axis.
#pragma once

#include <array>

#include "model/project.h"

namespace drawings {

struct WallOrder {
  std::array<int, model::kMaxWalls> walls{};  // wall indices, places 0 … count − 1
  int count = 0;

  // The wall at place k (1 … count); 0 for a place outside.
  int At(int k) const { return k >= 1 && k <= count ? walls[static_cast<std::size_t>(k - 1)] : 0; }
};

// Three groups appended in turn, each sorted ascending by its key with an
// exchange sort that never exchanges equal keys: walls with xFrom = xTo (key
// xFrom; a wall on one node belongs here), then the remaining walls with
// yFrom = yTo (key yFrom), then the rest (key xFrom).
WallOrder BuildWallOrder(const model::Project& project);

// Place k + 1, back to 1 after the last; place k − 1, the last below 1.
int NextPlace(int k, int count);
int PrecedingPlace(int k, int count);

}  // namespace drawings
