// Display list storage: counters, points, headers and texts in memory and in
// the overflow files; see display_list.h.
#include "graphics/display_list.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/code_pages.h"
#include "base/table.h"
#include "graphics/display_list_files.h"
#include "graphics/pens.h"
#include "graphics/platform_keys.h"
#include "graphics/view_hooks.h"

namespace graphics {

namespace {

DisplayList& Storage() {
  static DisplayList list;
  return list;
}

void Message(std::string_view utf8) { KernelMessage(base::ToCp866(utf8)); }

std::int64_t PointItem(int k) { return 3 * static_cast<std::int64_t>(k - kMemoryPoints) + 1; }
std::int64_t HeaderItem(int i) { return 3 * static_cast<std::int64_t>(i - kMemoryHeaders); }

// Makes sure an overflow file is open before its first write; the message and
// the pause tell the user why the drawing slows down.
bool EnsureOpen(OverflowFile& f, std::string_view operation) {
  if (f.state == OverflowState::Open) return true;
  if (f.state == OverflowState::Failed) return false;
  Message(std::string(operation) + "-Открытие файла");
  Pause(500);
  return CreateOverflowFile(f);
}

void ReportCut(std::string_view operation, const OverflowFile& f) {
  DisplayList& d = Storage();
  d.cut = true;
  if (d.cutReported) return;
  d.cutReported = true;
  Message(std::string(operation) +
          (f.state == OverflowState::Failed && f.file == nullptr
               ? std::string("-Файл ") + f.name + " не создан"
               : std::string("-Ошибка записи ") + f.name) +
          ", рисунок обрезан");
}

int HeaderStart(int i) {
  int start = 0;
  int type = 0;
  int colour = 0;
  BUF_GETNA(i, start, type, colour);
  return start;
}

void WriteClosingHeader(DisplayList& d) {
  int start = 0;
  int type = 0;
  int colour = d.listColour;
  BUF_GETNA(d.polylineCount, start, type, colour);
  BUF_PUTNA(d.polylineCount + 1, d.pointCount + 1, type, colour);
}

// "BUF.TMP" is unusable: the picture keeps the points held in memory; lines
// that start beyond them are dropped, the last one is closed at the memory's end.
void PointFileFailed(std::string_view operation) {
  DisplayList& d = Storage();
  OverflowFile& f = PointOverflowFile();
  f.state = OverflowState::Failed;
  if (d.pointCount <= kMemoryPoints) return;
  ReportCut(operation, f);
  d.pointCount = kMemoryPoints;
  while (d.polylineCount > 0 && HeaderStart(d.polylineCount) > d.pointCount) d.polylineCount -= 1;
  d.committedCount = std::min(d.committedCount, d.polylineCount);
  WriteClosingHeader(d);
}

// "BUFN.TMP" is unusable: the picture keeps the lines whose headers are in
// memory; the header after them, kept in memory too, closes the last one.
void HeaderFileFailed(std::string_view operation) {
  DisplayList& d = Storage();
  OverflowFile& f = HeaderOverflowFile();
  f.state = OverflowState::Failed;
  // Header kMemoryHeaders + 1 alone closes the last line in memory: nothing is lost.
  if (d.polylineCount <= kMemoryHeaders) return;
  ReportCut(operation, f);
  d.polylineCount = kMemoryHeaders;
  d.committedCount = std::min(d.committedCount, d.polylineCount);
  d.pointCount = std::min(d.pointCount, d.firstFileStart - 1);
}

}  // namespace

DisplayList& TheDisplayList() { return Storage(); }

void BUF_CLEAR() {
  DisplayList& d = Storage();
  d.pointCount = 0;
  d.polylineCount = 0;
  d.committedCount = 0;
  d.textCount = 0;
  d.listColour = CurrentDrawColour();
  d.cut = false;
  d.cutReported = false;
}

void BUF_NEWLINE(int type) {
  DisplayList& d = Storage();
  if (d.cut) {
    // No new lines once the picture is cut; the last stored line stays closed.
    BUF_ENDLINE();
    return;
  }
  d.polylineCount += 1;
  d.committedCount = d.polylineCount;
  BUF_PUTNA(d.polylineCount, d.pointCount + 1, type, d.listColour);
}

void BUF_POINT(float x, float y, float z) {
  DisplayList& d = Storage();
  if (d.cut) return;
  d.pointCount += 1;
  BUF_PUT(d.pointCount, x, y, z);
}

void BUF_ENDLINE() {
  DisplayList& d = Storage();
  d.committedCount = d.polylineCount;
  WriteClosingHeader(d);
}

void BUF_TEXT(std::string_view text, const Point3& p0, const Point3& p1, const Point3& p2,
              int character) {
  DisplayList& d = Storage();
  if (d.textCount < kMaxTexts) d.textCount += 1;
  ListText& t = d.texts[static_cast<std::size_t>(d.textCount - 1)];
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kMaxTextLength));
  text.copy(t.chars.data(), n);
  t.length = static_cast<int>(n);
  t.p0 = p0;
  t.p1 = p1;
  t.p2 = p2;
  t.character = character;
}

void BUF_GET(int k, float& x, float& y, float& z) {
  const DisplayList& d = Storage();
  if (k < 1) return;
  if (k <= kMemoryPoints) {
    const auto i = static_cast<std::size_t>(k - 1);
    x = d.xs[i];
    y = d.ys[i];
    z = d.zs[i];
    return;
  }
  OverflowFile& f = PointOverflowFile();
  if (f.state == OverflowState::Closed) {
    char number[16];
    std::snprintf(number, sizeof number, "%4d", k);
    Message(std::string("BUF_GET-Файл не открыт ") + number);
    WaitKey();
    return;
  }
  if (f.state == OverflowState::Failed) return;
  std::array<std::uint32_t, 3> items{};
  const OverflowResult r = ReadOverflowItems(f, PointItem(k), items);
  if (r == OverflowResult::WriteFailed) PointFileFailed("BUF_PUT");
  if (r != OverflowResult::Ok) return;
  x = std::bit_cast<float>(items[0]);
  y = std::bit_cast<float>(items[1]);
  z = std::bit_cast<float>(items[2]);
}

Point3 BUF_GET(int k) {
  // Built from the values, not through the references of the other form:
  // stored as two 4-byte values and returned as one 8-byte register, x and y
  // would stall the processor on every point read.
  if (k >= 1 && k <= kMemoryPoints) {
    const DisplayList& d = Storage();
    const auto i = static_cast<std::size_t>(k - 1);
    return {d.xs[i], d.ys[i], d.zs[i]};
  }
  Point3 p;
  BUF_GET(k, p.x, p.y, p.z);
  return p;
}

bool BUF_PUT(int k, float x, float y, float z) {
  DisplayList& d = Storage();
  if (k < 1) return false;
  if (k <= kMemoryPoints) {
    const auto i = static_cast<std::size_t>(k - 1);
    d.xs[i] = x;
    d.ys[i] = y;
    d.zs[i] = z;
    return true;
  }
  OverflowFile& f = PointOverflowFile();
  if (EnsureOpen(f, "BUF_PUT") &&
      WriteOverflowItems(f, PointItem(k),
                         {std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y),
                          std::bit_cast<std::uint32_t>(z)}) == OverflowResult::Ok) {
    return true;
  }
  PointFileFailed("BUF_PUT");
  return false;
}

void BUF_GETNA(int i, int& start, int& type, int& colour) {
  const DisplayList& d = Storage();
  if (i < 1) return;
  if (i <= kMemoryHeaders) {
    const auto k = static_cast<std::size_t>(i - 1);
    start = d.starts[k];
    type = d.types[k];
    colour = d.colours[k];
    return;
  }
  if (i == kMemoryHeaders + 1 && HeaderOverflowFile().state != OverflowState::Closed) {
    start = d.firstFileStart;
    type = d.firstFileType;
    colour = d.firstFileColour;
    return;
  }
  OverflowFile& f = HeaderOverflowFile();
  if (f.state == OverflowState::Closed) {
    Message("BUF_GETNA-Файл не открыт");
    Pause(500);
    return;
  }
  if (f.state == OverflowState::Failed) return;
  std::array<std::uint32_t, 3> items{};
  const OverflowResult r = ReadOverflowItems(f, HeaderItem(i), items);
  if (r == OverflowResult::WriteFailed) HeaderFileFailed("BUF_PUTNA");
  if (r != OverflowResult::Ok) return;
  start = static_cast<std::int32_t>(items[0]);
  type = static_cast<std::int32_t>(items[1]);
  colour = static_cast<std::int32_t>(items[2]);
}

bool BUF_PUTNA(int i, int start, int type, int colour) {
  DisplayList& d = Storage();
  if (i < 1) return false;
  if (i <= kMemoryHeaders) {
    const auto k = static_cast<std::size_t>(i - 1);
    d.starts[k] = start;
    d.types[k] = static_cast<std::uint8_t>(type);
    d.colours[k] = static_cast<std::uint8_t>(colour);
    return true;
  }
  OverflowFile& f = HeaderOverflowFile();
  const bool usable = EnsureOpen(f, "BUF_PUTNA");
  if (i == kMemoryHeaders + 1) {
    d.firstFileStart = start;
    d.firstFileType = type;
    d.firstFileColour = colour;
  }
  if (usable &&
      WriteOverflowItems(f, HeaderItem(i),
                         {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(type),
                          static_cast<std::uint32_t>(colour)}) == OverflowResult::Ok) {
    return true;
  }
  HeaderFileFailed("BUF_PUTNA");
  return i == kMemoryHeaders + 1;
}

LineInfo BUF_LINEINFO(int i) {
  // Headers in memory are read directly, for the reason BUF_GET(k) gives.
  if (i >= 1 && i + 1 <= kMemoryHeaders) {
    const DisplayList& d = Storage();
    const auto k = static_cast<std::size_t>(i - 1);
    return {d.starts[k], std::abs(d.starts[k + 1]) - 1, d.types[k], d.colours[k]};
  }
  LineInfo info;
  BUF_GETNA(i, info.start, info.type, info.colour);
  info.last = std::abs(HeaderStart(i + 1)) - 1;
  return info;
}

const ListText& BUF_GETTEXT(int j) {
  if (j < 1 || j > kMaxTexts) base::InvariantFailed("display list text", j, kMaxTexts);
  return Storage().texts[static_cast<std::size_t>(j - 1)];
}

void ReleaseDisplayList() { DeleteOverflowFiles(); }

void ResetDisplayList() {
  DeleteOverflowFiles();
  Storage() = DisplayList{};
}

}  // namespace graphics
