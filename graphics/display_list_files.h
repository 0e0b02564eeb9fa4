// The display list's two overflow files: "BUF.TMP" for points beyond the
// memory and "BUFN.TMP" for headers beyond it. Records are three 4-byte
// little-endian items at fixed positions; the files have no header. Access is
// buffered: consecutive records cost no seek, and written records reach the
// file in blocks, at the latest before the next read.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace graphics {

enum class OverflowState {
  Closed,  // not created yet
  Open,
  Failed,  // could not be created or written: unusable for the rest of the run
};

enum class OverflowResult {
  Ok,
  WriteFailed,  // this or an earlier buffered write did not reach the file
  ReadFailed,   // nothing stored at that position
};

struct OverflowFile {
  const char* name = "";
  std::FILE* file = nullptr;
  OverflowState state = OverflowState::Closed;
  std::string path;  // absolute, so a later change of directory cannot delete another file
  std::int64_t position = -1;  // byte position of the stream, −1 unknown
  bool writing = false;        // the last access was a write (not yet flushed)
};

OverflowFile& PointOverflowFile();   // "BUF.TMP"
OverflowFile& HeaderOverflowFile();  // "BUFN.TMP"

// Creates the file in the current directory, replacing an old one. False (and
// state Failed) when it cannot be created.
bool CreateOverflowFile(OverflowFile& f);
// Writes three items starting at item `firstItem` (items counted from 0).
OverflowResult WriteOverflowItems(OverflowFile& f, std::int64_t firstItem,
                                  const std::array<std::uint32_t, 3>& items);
OverflowResult ReadOverflowItems(OverflowFile& f, std::int64_t firstItem,
                                 std::array<std::uint32_t, 3>& items);
// Closes and deletes both files if they were created; both become Closed.
void DeleteOverflowFiles();

}  // namespace graphics
