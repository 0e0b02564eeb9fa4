// Overflow files of the display list; see display_list_files.h.
#include "graphics/display_list_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace graphics {

namespace {

// Items are four bytes each, so item k starts at byte 4·k and a record of three items spans 12
// bytes; item 6, for example, starts at byte 24 and its record ends at byte 36.
constexpr std::int64_t kItemBytes = 4;
constexpr std::int64_t kRecordBytes = 3 * kItemBytes;
// The 64 KiB stream buffer given to setvbuf lets runs of consecutive records reach the file in
// blocks instead of one write per record.
constexpr std::size_t kStreamBuffer = 64 * 1024;

// The file is removed by its stored absolute path only when a stream is open, and a failed removal
// is swallowed by the error code. The state returns to Closed even from Failed, so a later
// CreateOverflowFile may try again.
void CloseAndDelete(OverflowFile& f) {
  if (f.file != nullptr) {
    std::fclose(f.file);
    f.file = nullptr;
    std::error_code ignored;
    std::filesystem::remove(f.path, ignored);
  }
  f.state = OverflowState::Closed;
  f.path.clear();
  f.position = -1;
  f.writing = false;
}

// After an orderly shutdown both files are already Closed with null streams, so this exit-time
// pass does nothing.
void DeleteAtExit() { DeleteOverflowFiles(); }

// Puts the stream at `offset`; written data is flushed first so that a failed
// write is seen here rather than lost.
OverflowResult Seek(OverflowFile& f, std::int64_t offset, bool forWriting) {
  // On a stdio update stream a read may not follow a write without a flush or a seek. Flushing
  // here also surfaces an error from a buffered write, and resetting position forces the fseek
  // below.
  if (f.writing && !forWriting) {
    if (std::fflush(f.file) != 0) return OverflowResult::WriteFailed;
    f.writing = false;
    f.position = -1;  // the stream must be positioned again between writing and reading
  }
  // A record that follows the previous one in the same direction needs no fseek; writes at items
  // 0, 3 and 6 run on without seeking.
  if (f.position == offset && f.writing == forWriting) return OverflowResult::Ok;
  if (std::fseek(f.file, static_cast<long>(offset), SEEK_SET) != 0) {
    // An unknown position makes the next access seek again.
    f.position = -1;
    return f.writing ? OverflowResult::WriteFailed : OverflowResult::ReadFailed;
  }
  f.position = offset;
  return OverflowResult::Ok;
}

}  // namespace

// The overflow files are resources of the display list: ResetDisplayList
// closes and deletes them.
OverflowFile& PointOverflowFile() {
  // Created on first use with no stream and an unknown position; the file itself appears only
  // through CreateOverflowFile.
  static OverflowFile f{"BUF.TMP", nullptr, OverflowState::Closed, {}, -1, false};
  return f;
}

OverflowFile& HeaderOverflowFile() {
  static OverflowFile f{"BUFN.TMP", nullptr, OverflowState::Closed, {}, -1, false};
  return f;
}

bool CreateOverflowFile(OverflowFile& f) {
  std::error_code ec;
  // If the absolute path cannot be formed, the relative name is used as it stands.
  std::filesystem::path path = std::filesystem::absolute(f.name, ec);
  if (ec) path = f.name;
  // "w+b" truncates any existing file and opens it for both reading and writing.
  f.file = std::fopen(path.c_str(), "w+b");
  if (f.file == nullptr) {
    f.state = OverflowState::Failed;
    return false;
  }
  std::setvbuf(f.file, nullptr, _IOFBF, kStreamBuffer);
  f.path = path.string();
  f.state = OverflowState::Open;
  f.position = 0;
  f.writing = false;
  // A program that ends without the orderly shutdown still removes its files.
  static const bool registered = std::atexit(DeleteAtExit) == 0;
  (void)registered;
  return true;
}

OverflowResult WriteOverflowItems(OverflowFile& f, std::int64_t firstItem,
                                  const std::array<std::uint32_t, 3>& items) {
  if (f.file == nullptr) return OverflowResult::WriteFailed;
  std::array<unsigned char, kRecordBytes> bytes{};
  // Little-endian: byte b of item i goes to position 4·i + b, so 0x01020304 is stored as 04 03 02
  // 01.
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t b = 0; b < 4; ++b) bytes[4 * i + b] = (items[i] >> (8 * b)) & 0xFFu;
  }
  const std::int64_t offset = firstItem * kItemBytes;
  if (Seek(f, offset, true) != OverflowResult::Ok) return OverflowResult::WriteFailed;
  // Set after Seek so that the next read flushes this write first.
  f.writing = true;
  // ferror also catches a failure left by an earlier buffered write.
  if (std::fwrite(bytes.data(), 1, bytes.size(), f.file) != bytes.size() || std::ferror(f.file)) {
    f.position = -1;
    return OverflowResult::WriteFailed;
  }
  f.position = offset + kRecordBytes;
  return OverflowResult::Ok;
}

OverflowResult ReadOverflowItems(OverflowFile& f, std::int64_t firstItem,
                                 std::array<std::uint32_t, 3>& items) {
  if (f.file == nullptr) return OverflowResult::ReadFailed;
  const std::int64_t offset = firstItem * kItemBytes;
  const OverflowResult seek = Seek(f, offset, false);
  if (seek != OverflowResult::Ok) return seek;
  std::array<unsigned char, kRecordBytes> bytes{};
  // A short read means nothing was stored that far. clearerr resets the end-of-file flag so the
  // stream stays usable for later accesses.
  if (std::fread(bytes.data(), 1, bytes.size(), f.file) != bytes.size()) {
    std::clearerr(f.file);
    f.position = -1;
    return OverflowResult::ReadFailed;
  }
  f.position = offset + kRecordBytes;
  for (std::size_t i = 0; i < 3; ++i) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b)
      v |= static_cast<std::uint32_t>(bytes[4 * i + b]) << (8 * b);
    items[i] = v;
  }
  return OverflowResult::Ok;
}

void DeleteOverflowFiles() {
  CloseAndDelete(PointOverflowFile());
  CloseAndDelete(HeaderOverflowFile());
}

}  // namespace graphics
