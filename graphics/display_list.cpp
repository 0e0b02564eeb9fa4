// Display list storage: counters, points, headers and texts in memory and in
// the overflow files; see display_list.h.
#include "graphics/display_list.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphics/display_list_files.h"
#include "graphics/pens.h"
#include "graphics/platform_keys.h"
#include "graphics/view_hooks.h"
#include "model/table.h"
#include "ui/code_pages.h"

namespace graphics {

namespace {

DisplayList& Storage() {
  static DisplayList list;
  return list;
}

void Message(std::string_view utf8) { KernelMessage(ui::ToCp866(utf8)); }

// The overflow file `f` could not be used: the picture stops at what is stored.
void CutPicture(DisplayList& d, std::string_view utf8Message) {
  d.cut = true;
  if (!d.cutReported) {
    d.cutReported = true;
    Message(utf8Message);
  }
}

// Makes sure an overflow file is open before its first write; the message and
// the pause tell the user why the drawing slows down.
bool EnsureOpen(OverflowFile& f, std::string_view operation) {
  if (f.state == OverflowState::Open) return true;
  if (f.state == OverflowState::Failed) return false;
  Message(std::string(operation) + "-Открытие файла");
  Pause(500);
  return CreateOverflowFile(f);
}

std::string NotCreatedMessage(std::string_view operation, const OverflowFile& f) {
  return std::string(operation) + "-Файл " + f.name + " не создан, рисунок обрезан";
}

std::string WriteErrorMessage(std::string_view operation, const OverflowFile& f) {
  return std::string(operation) + "-Ошибка записи " + f.name + ", рисунок обрезан";
}

// Writes the header of polyline i; a header that cannot be stored beyond the
// memory ends the picture.
bool StoreHeader(DisplayList& d, int i, int start, int type, int colour) {
  if (BUF_PUTNA(i, start, type, colour)) return true;
  const OverflowFile& f = HeaderOverflowFile();
  CutPicture(d, f.state == OverflowState::Failed ? NotCreatedMessage("BUF_PUTNA", f)
                                                 : WriteErrorMessage("BUF_PUTNA", f));
  return false;
}

void WriteClosingHeader(DisplayList& d) {
  int start = 0;
  int type = 0;
  int colour = d.listColour;
  BUF_GETNA(d.polylineCount, start, type, colour);
  StoreHeader(d, d.polylineCount + 1, d.pointCount + 1, type, colour);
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
  d.spareIndex = 0;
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
  if (!StoreHeader(d, d.polylineCount, d.pointCount + 1, type, d.listColour)) {
    // The header kept in the spare slot closes the previous line.
    d.polylineCount -= 1;
    d.committedCount = d.polylineCount;
  }
}

void BUF_POINT(float x, float y, float z) {
  DisplayList& d = Storage();
  if (d.cut) return;
  d.pointCount += 1;
  if (!BUF_PUT(d.pointCount, x, y, z)) {
    d.pointCount -= 1;
    const OverflowFile& f = PointOverflowFile();
    CutPicture(d, f.state == OverflowState::Failed ? NotCreatedMessage("BUF_PUT", f)
                                                   : WriteErrorMessage("BUF_PUT", f));
  }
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
  if (f.state != OverflowState::Open) {
    char number[16];
    std::snprintf(number, sizeof number, "%4d", k);
    Message(std::string("BUF_GET-Файл не открыт ") + number);
    WaitKey();
    return;
  }
  std::array<std::uint32_t, 3> items{};
  if (!ReadOverflowItems(f, 3 * static_cast<std::int64_t>(k - kMemoryPoints) + 1, items)) return;
  x = std::bit_cast<float>(items[0]);
  y = std::bit_cast<float>(items[1]);
  z = std::bit_cast<float>(items[2]);
}

Point3 BUF_GET(int k) {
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
  if (!EnsureOpen(f, "BUF_PUT")) return false;
  return WriteOverflowItems(f, 3 * static_cast<std::int64_t>(k - kMemoryPoints) + 1,
                            {std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y),
                             std::bit_cast<std::uint32_t>(z)});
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
  if (i == d.spareIndex) {
    start = d.spareStart;
    type = d.spareType;
    colour = d.spareColour;
    return;
  }
  OverflowFile& f = HeaderOverflowFile();
  if (f.state != OverflowState::Open) {
    Message("BUF_GETNA-Файл не открыт");
    Pause(500);
    return;
  }
  std::array<std::uint32_t, 3> items{};
  if (!ReadOverflowItems(f, 3 * static_cast<std::int64_t>(i - kMemoryHeaders), items)) return;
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
  if ((d.spareIndex == 0 || i == d.spareIndex) && EnsureOpen(f, "BUF_PUTNA") &&
      WriteOverflowItems(f, 3 * static_cast<std::int64_t>(i - kMemoryHeaders),
                         {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(type),
                          static_cast<std::uint32_t>(colour)})) {
    if (i == d.spareIndex) d.spareIndex = 0;
    return true;
  }
  if (d.spareIndex == 0 || i == d.spareIndex) {
    d.spareIndex = i;
    d.spareStart = start;
    d.spareType = type;
    d.spareColour = colour;
  }
  return false;
}

LineInfo BUF_LINEINFO(int i) {
  LineInfo info;
  BUF_GETNA(i, info.start, info.type, info.colour);
  int next = 0;
  int type = 0;
  int colour = 0;
  BUF_GETNA(i + 1, next, type, colour);
  info.last = std::abs(next) - 1;
  return info;
}

const ListText& BUF_GETTEXT(int j) {
  if (j < 1 || j > kMaxTexts) model::InvariantFailed("display list text", j, kMaxTexts);
  return Storage().texts[static_cast<std::size_t>(j - 1)];
}

void ReleaseDisplayList() { DeleteOverflowFiles(); }

void ResetDisplayList() {
  DeleteOverflowFiles();
  Storage() = DisplayList{};
}

}  // namespace graphics
