// The display list: the one buffer between the code that composes a picture
// and the code that shows, measures, prints or exports it. Points and
// polyline headers beyond the in-memory capacity go to the overflow files
// "BUF.TMP" and "BUFN.TMP" in the current directory.
//
// A drawing routine:
//   SetDrawColor(c); BUF_CLEAR();             // the list takes the colour
//   BUF_NEWLINE(1); BUF_POINT(...); ...        // one call per line, then points
//   BUF_NEWLINE(2); BUF_POINT(...); ...        // closes the previous line
//   BUF_ENDLINE();                             // required after the last line
//   BUF_TEXTAT(...);                           // labels
//   OutputDisplayList();                       // screen, extents or device
// A reader iterates i = 1 … committed count with BUF_LINEINFO, points start …
// last with BUF_GET, then texts 1 … text count with BUF_GETTEXT.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "graphics/geometry.h"

namespace graphics {

inline constexpr int kMemoryPoints = 2000;
inline constexpr int kMemoryHeaders = 500;
inline constexpr int kMaxTexts = 124;
inline constexpr int kMaxTextLength = 120;
// BUF_TEXTAT sizes its box for at most this many characters.
inline constexpr int kMaxTextAtChars = 80;
inline constexpr int kMaxArcSteps = 300;

// Polyline types of a header.
enum LineType : int {
  kLinePolyline = 1,  // consecutive points joined
  kLineSegments = 2,  // points taken in pairs
  kLineTriangle = 3,  // three points (triangle files)
  kLineQuad = 4,      // quadrilateral face, four points
  kLineStrip = 5,     // strip of quadrilaterals (triangle files)
};

// One text of the list: it fills the parallelogram p0, p1, p1 + p2 − p0, p2
// (p0 start of the base line, p1 its end, p2 the top above p0).
struct ListText {
  std::array<char, kMaxTextLength> chars{};
  int length = 0;
  Point3 p0{};
  Point3 p1{};
  Point3 p2{};
  int character = 0;  // passed unchanged to the stroke font (font slot)

  std::string_view Text() const { return {chars.data(), static_cast<std::size_t>(length)}; }
};

struct LineInfo {
  int start = 0;  // first point
  int last = 0;   // last point; below start for an empty line
  int type = 0;
  int colour = 0;
};

struct DisplayList {
  int pointCount = 0;
  int polylineCount = 0;
  int committedCount = 0;  // polylines visible to a reader
  int textCount = 0;
  int listColour = 0;  // colour in force at BUF_CLEAR, recorded in every header

  // Points 1 … kMemoryPoints, one array per coordinate.
  std::array<float, kMemoryPoints> xs{};
  std::array<float, kMemoryPoints> ys{};
  std::array<float, kMemoryPoints> zs{};
  // Headers 1 … kMemoryHeaders; type and colour are held as bytes.
  std::array<std::int32_t, kMemoryHeaders> starts{};
  std::array<std::uint8_t, kMemoryHeaders> types{};
  std::array<std::uint8_t, kMemoryHeaders> colours{};
  std::array<ListText, kMaxTexts> texts{};

  // Header kMemoryHeaders + 1 is also kept here: it closes the last line held
  // in memory, so a picture cut at the memory can still be read.
  std::int32_t firstFileStart = 0;
  int firstFileType = 0;
  int firstFileColour = 0;

  // When an overflow file cannot be created or written the picture is cut at
  // the memory capacity: further points are dropped, further lines refused.
  bool cut = false;
  bool cutReported = false;
};

DisplayList& TheDisplayList();

// --- building ----------------------------------------------------------------
// All counters 0; the list colour := the current colour. The overflow files
// keep their contents and are overwritten as the list grows again.
void BUF_CLEAR();
// Opens polyline (count + 1) of type 1, 2 or 4 (3, 5 for faces) starting at the next point.
void BUF_NEWLINE(int type);
void BUF_POINT(float x, float y, float z);
// Commits the polylines and writes the closing header after the last one.
void BUF_ENDLINE();
// A text box; the 125th and later texts replace the 124th; strings are cut to 120.
void BUF_TEXT(std::string_view text, const Point3& p0, const Point3& p1, const Point3& p2,
              int character);
// A text of character height h and width w whose left edge is centred on
// (x, y, z) and whose base line runs along (c, s); never reads right to left.
void BUF_TEXTAT(std::string_view text, float x, float y, float z, float s, float c, float h,
                float w, int character);
// Opens a polyline (type 1) along the arc C + R·(cos a·u + sin a·v) from a1 to
// a2 (radians): n − 1 steps for n >= 2, otherwise |(a2 − a1)·R| / (16·t) + 4,
// at most 300. Does not close the line.
void BUF_ARC(const Point3& centre, const Vec3& u, const Vec3& v, float radius, float a1, float a2,
             float tolerance, int pointCount);
// Adds the offset to every point and every text point.
void BUF_MOVE(float dx, float dy, float dz);

// --- reading -----------------------------------------------------------------
// Point k. A point beyond the memory that was never stored leaves x, y, z as
// they were (after a message).
void BUF_GET(int k, float& x, float& y, float& z);
Point3 BUF_GET(int k);
// Stores point k; false when it could not be stored (overflow file unusable;
// the picture is then cut at the memory capacity).
bool BUF_PUT(int k, float x, float y, float z);
void BUF_GETNA(int i, int& start, int& type, int& colour);
// Stores header i; false when it could not be stored (the picture is then cut
// at the memory capacity).
bool BUF_PUTNA(int i, int start, int type, int colour);
// start, last = |start of header i + 1| − 1, type and colour of polyline i.
LineInfo BUF_LINEINFO(int i);
// Text j, 1 … text count.
const ListText& BUF_GETTEXT(int j);

// --- lifetime ------------------------------------------------------------------
// Program end: closes and deletes the overflow files that were created.
void ReleaseDisplayList();
// Tests: release the files and empty the list.
void ResetDisplayList();

}  // namespace graphics
