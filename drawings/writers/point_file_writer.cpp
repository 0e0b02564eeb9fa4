// The point file; see point_file_writer.h.
#include "drawings/writers/point_file_writer.h"

#include <string>

#include "base/number_format.h"
#include "drawings/writers/file_header.h"
#include "drawings/writers/output_file.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/primitives.h"
#include "graphics/view_hooks.h"

namespace drawings {

namespace {

// The file of the write under way, set and cleared by the writer: the list
// routine, a plain function, reaches it here. Not state between writes.
std::FILE* pointFile = nullptr;

// Writes one text line per point: x, y and z in fixed format separated by blanks, then the pen
// number. Pen 0 continues a polyline and a positive pen starts one.
void PointLine(std::string& out, const graphics::Point3& p, int pen) {
  base::AppendFixed(out, p.x, 6, 4);
  out += ' ';
  base::AppendFixed(out, p.y, 6, 4);
  out += ' ';
  base::AppendFixed(out, p.z, 6, 4);
  out += ' ';
  base::AppendInteger(out, pen);
  out += "\r\n";
}

// Each point is both written as text and drawn on the screen, so the screen shows what goes into
// the file.
void Move(std::string& out, const graphics::Point3& p, int pen) {
  PointLine(out, p, pen);
  graphics::WorldMoveTo(p.x, p.y, p.z);
}

void Draw(std::string& out, const graphics::Point3& p) {
  PointLine(out, p, 0);
  graphics::WorldLineTo(p.x, p.y, p.z);
}

}  // namespace

void PointListRoutine(int pen) {
  // The routine is registered only while WritePointFile runs; with no file set it does nothing.
  if (pointFile == nullptr) return;
  const graphics::DisplayList& d = graphics::TheDisplayList();
  std::string out;
  graphics::SetDrawColor(pen);
  for (int i = 1; i <= d.committedCount; ++i) {
    const graphics::LineInfo info = graphics::BUF_LINEINFO(i);
    // Ranges with no valid start are skipped. A single point (last == start) still writes one move
    // line.
    if (info.start < 1 || info.last < info.start) continue;
    if (info.type == graphics::kLineSegments) {
      // Segment lists pair point k with point k+1, and each pair is its own polyline. An odd last
      // point is dropped: start 1 and last 5 write the pairs (1,2) and (3,4) only.
      for (int k = info.start; k + 1 <= info.last; k += 2) {
        Move(out, graphics::BUF_GET(k), pen);
        Draw(out, graphics::BUF_GET(k + 1));
      }
      continue;
    }
    Move(out, graphics::BUF_GET(info.start), pen);
    for (int k = info.start + 1; k <= info.last; ++k) Draw(out, graphics::BUF_GET(k));
  }
  // All lines of the list are written in one call, after the whole list has been composed.
  std::fwrite(out.data(), 1, out.size(), pointFile);
  graphics::SetDrawColor(15);
}

void WritePointFile(std::FILE* file) {
  WriteFileLine(file, EditFileHeader(kPointFileHeader));
  pointFile = file;
  // The file is set before the routine is registered and cleared after the routine is removed, so
  // the routine never sees a file outside this write.
  graphics::SetListRoutine(graphics::kOutputPointFile, PointListRoutine);
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  s.OutputMode = graphics::kOutputPointFile;
  graphics::WID_RIS();
  s.OutputMode = graphics::kOutputScreen;
  graphics::SetListRoutine(graphics::kOutputPointFile, nullptr);
  pointFile = nullptr;
  graphics::SetDrawColor(15);
  // The end line is written after the screen mode is restored; its pen −1 marks the end of the
  // points.
  WriteFileLine(file, " 0 0 0 -1");
}

}  // namespace drawings
