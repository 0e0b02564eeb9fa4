// Overflow files of the display list; see display_list_files.h.
#include "graphics/display_list_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace graphics {

namespace {

constexpr std::int64_t kItemBytes = 4;

void CloseAndDelete(OverflowFile& f) {
  if (f.file != nullptr) {
    std::fclose(f.file);
    f.file = nullptr;
    std::error_code ignored;
    std::filesystem::remove(f.path, ignored);
  }
  f.state = OverflowState::Closed;
  f.path.clear();
}

void DeleteAtExit() { DeleteOverflowFiles(); }

}  // namespace

OverflowFile& PointOverflowFile() {
  static OverflowFile f{"BUF.TMP", nullptr, OverflowState::Closed, {}};
  return f;
}

OverflowFile& HeaderOverflowFile() {
  static OverflowFile f{"BUFN.TMP", nullptr, OverflowState::Closed, {}};
  return f;
}

bool CreateOverflowFile(OverflowFile& f) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(f.name, ec);
  if (ec) path = f.name;
  f.file = std::fopen(path.c_str(), "w+b");
  if (f.file == nullptr) {
    f.state = OverflowState::Failed;
    return false;
  }
  f.path = path.string();
  f.state = OverflowState::Open;
  // A program that ends without the orderly shutdown still removes its files.
  static const bool registered = std::atexit(DeleteAtExit) == 0;
  (void)registered;
  return true;
}

bool WriteOverflowItems(OverflowFile& f, std::int64_t firstItem,
                        const std::array<std::uint32_t, 3>& items) {
  if (f.file == nullptr) return false;
  std::array<unsigned char, 12> bytes{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t b = 0; b < 4; ++b) bytes[4 * i + b] = (items[i] >> (8 * b)) & 0xFFu;
  }
  if (std::fseek(f.file, static_cast<long>(firstItem * kItemBytes), SEEK_SET) != 0) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f.file) != bytes.size()) return false;
  // A full disk often shows only when the buffer is written out.
  return std::fflush(f.file) == 0;
}

bool ReadOverflowItems(OverflowFile& f, std::int64_t firstItem,
                       std::array<std::uint32_t, 3>& items) {
  if (f.file == nullptr) return false;
  std::array<unsigned char, 12> bytes{};
  if (std::fseek(f.file, static_cast<long>(firstItem * kItemBytes), SEEK_SET) != 0) return false;
  if (std::fread(bytes.data(), 1, bytes.size(), f.file) != bytes.size()) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(bytes[4 * i + b]) << (8 * b);
    items[i] = v;
  }
  return true;
}

void DeleteOverflowFiles() {
  CloseAndDelete(PointOverflowFile());
  CloseAndDelete(HeaderOverflowFile());
}

}  // namespace graphics
