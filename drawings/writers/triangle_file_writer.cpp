// The triangle file; see triangle_file_writer.h.
#include "drawings/writers/triangle_file_writer.h"

#include <string>

#include "base/number_format.h"
#include "drawings/writers/file_header.h"
#include "drawings/writers/output_file.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/view_hooks.h"

namespace drawings {

namespace {

// The file of the write under way, set and cleared by the writer: the list
// routine, a plain function, reaches it here. Not state between writes.
std::FILE* triangleFile = nullptr;

// The differences are taken in double. The square root is skipped because SplitQuad only compares
// two of these values.
double SquaredDistance(const graphics::Point3& a, const graphics::Point3& b) {
  const double dx = double{a.x} - b.x;
  const double dy = double{a.y} - b.y;
  const double dz = double{a.z} - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// Each of the three vertices gives three fixed-format numbers, each followed by a blank; a pen
// field of 0 and a CRLF close the line.
void TriangleLine(std::string& out, const graphics::Point3 (&t)[3]) {
  for (const graphics::Point3& p : t) {
    base::AppendFixed(out, p.x, 7, 4);
    out += ' ';
    base::AppendFixed(out, p.y, 7, 4);
    out += ' ';
    base::AppendFixed(out, p.z, 7, 4);
    out += ' ';
  }
  // The last number's blank and the pen field " 0" share the blank.
  out += "0\r\n";
}

void QuadLines(std::string& out, const graphics::Point3& p1, const graphics::Point3& p2,
               const graphics::Point3& p3, const graphics::Point3& p4) {
  const TrianglePair pair = SplitQuad(p1, p2, p3, p4);
  TriangleLine(out, pair.a);
  TriangleLine(out, pair.b);
}

}  // namespace

TrianglePair SplitQuad(const graphics::Point3& p1, const graphics::Point3& p2,
                       const graphics::Point3& p3, const graphics::Point3& p4) {
  // Equal diagonals take p2–p4. For the unit square p1(0,0) p2(1,0) p3(1,1) p4(0,1), both squared
  // diagonals are 2, so the pair is p1 p2 p4 and p2 p3 p4.
  if (SquaredDistance(p4, p2) <= SquaredDistance(p3, p1)) return {{p1, p2, p4}, {p2, p3, p4}};
  return {{p1, p2, p3}, {p1, p3, p4}};
}

void TriangleListRoutine(int pen) {
  if (triangleFile == nullptr) return;
  const graphics::DisplayList& d = graphics::TheDisplayList();
  std::string out;
  for (int i = 1; i <= d.committedCount; ++i) {
    const graphics::LineInfo info = graphics::BUF_LINEINFO(i);
    // A line with no first point has nothing to split.
    if (info.start < 1) continue;
    const int n = info.last - info.start + 1;
    // Points beyond the third of a triangle or the fourth of a quadrilateral are ignored.
    if (info.type == graphics::kLineTriangle && n >= 3) {
      const graphics::Point3 t[3] = {graphics::BUF_GET(info.start),
                                     graphics::BUF_GET(info.start + 1),
                                     graphics::BUF_GET(info.start + 2)};
      TriangleLine(out, t);
    } else if (info.type == graphics::kLineQuad && n >= 4) {
      QuadLines(out, graphics::BUF_GET(info.start), graphics::BUF_GET(info.start + 1),
                graphics::BUF_GET(info.start + 2), graphics::BUF_GET(info.start + 3));
    } else if (info.type == graphics::kLineStrip) {
      // A strip holds its points in pairs, and points k, k+1, k+3, k+2 go around one
      // quadrilateral. Points 1 … 6 give quads (1,2,4,3) and (3,4,6,5); k = 5 stops because 8 > 6.
      for (int k = info.start; k + 3 <= info.last; k += 2) {
        QuadLines(out, graphics::BUF_GET(k), graphics::BUF_GET(k + 1), graphics::BUF_GET(k + 3),
                  graphics::BUF_GET(k + 2));
      }
    }
  }
  std::fwrite(out.data(), 1, out.size(), triangleFile);
}

void WriteTriangleFile(std::FILE* file) {
  WriteFileLine(file, EditFileHeader(kTriangleFileHeader));
  WriteFileLine(file, " 0");
  // The list routine finds the file only through this variable, so it is set before WID_RIS and
  // cleared once the routine is unhooked.
  triangleFile = file;
  graphics::SetListRoutine(graphics::kOutputTriangleFile, TriangleListRoutine);
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  s.OutputMode = graphics::kOutputTriangleFile;
  graphics::WID_RIS();
  s.OutputMode = graphics::kOutputScreen;
  graphics::SetListRoutine(graphics::kOutputTriangleFile, nullptr);
  triangleFile = nullptr;
  graphics::SetDrawColor(15);
}

}  // namespace drawings
