// Fixed-capacity, 1-based tables: the storage form of every table the program
// keeps, and the abort for a broken invariant.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace base {

// Broken invariant: a programmer's mistake, never a user's. Always on.
[[noreturn]] inline void InvariantFailed(const char* what, int index, int capacity) {
  std::fprintf(stderr, "kelmira: %s: index %d outside 1..%d\n", what, index, capacity);
  std::abort();
}

// A table of `Capacity` elements numbered 1 … Capacity. The count of valid
// elements is kept by the owner (nWalls, nOpenings, …), as in the model.
template <class T, int Capacity>
struct Table {
  static constexpr int capacity = Capacity;
  std::array<T, Capacity> items{};

  T& operator[](int i) {
    if (i < 1 || i > Capacity) InvariantFailed("table", i, Capacity);
    return items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    if (i < 1 || i > Capacity) InvariantFailed("table", i, Capacity);
    return items[static_cast<std::size_t>(i - 1)];
  }
};

}  // namespace base
