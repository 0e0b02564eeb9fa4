// Fixed-capacity, 1-based tables: the storage form of every model table.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace model {

// Result of an operation that can be refused; editors turn a refusal into a
// panel message.
enum class Status {
  Ok = 0,
  CapacityFull,   // the table is full: the addition is refused
  BadIndex,       // an index outside the table
  FileError,      // a file could not be opened, read or written
  FormatError,    // a file's content could not be understood
};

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

// The one check used by every editor before it adds an element: Ok when a
// table holding `count` elements can take one more.
constexpr Status CheckRoom(int count, int capacity) {
  return count < capacity ? Status::Ok : Status::CapacityFull;
}

}  // namespace model
