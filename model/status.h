// Result of a model operation that can be refused, and the room check every
// addition to a table makes first.
#pragma once

namespace model {

// Editors turn a refusal into a panel message.
enum class Status {
  Ok = 0,
  CapacityFull,  // the table is full: the addition is refused
  BadIndex,      // an index outside the table
  FileError,     // a file could not be opened, read or written
  FormatError,   // a file's content could not be understood
};

// The one check used by every editor before it adds an element: Ok when a
// table holding `count` elements can take one more.
constexpr Status CheckRoom(int count, int capacity) {
  return count < capacity ? Status::Ok : Status::CapacityFull;
}

}  // namespace model
