// Display list read-back for tests; see display_list_capture.h.
#include "support/display_list_capture.h"

#include <sstream>

#include "graphics/display_list.h"

namespace kelmira::test_support {

CapturedList CaptureDisplayList() {
  CapturedList list;
  const graphics::DisplayList& d = graphics::TheDisplayList();
  // Both tables are read 1-based and inclusive: polylines 1 to committedCount, texts 1 to
  // textCount, so polylines past the committed count are left out.
  for (int i = 1; i <= d.committedCount; ++i) {
    const graphics::LineInfo info = graphics::BUF_LINEINFO(i);
    CapturedLine line;
    line.type = info.type;
    // Each polyline's points are the buffer entries start to last inclusive; last below start
    // yields a line with no points.
    for (int k = info.start; k <= info.last; ++k) line.points.push_back(graphics::BUF_GET(k));
    list.lines.push_back(std::move(line));
  }
  for (int j = 1; j <= d.textCount; ++j) {
    const graphics::ListText& t = graphics::BUF_GETTEXT(j);
    // The capture holds its own copy of the text rather than pointing into the list.
    list.texts.push_back({std::string(t.Text()), t.p0, t.p1, t.p2});
  }
  return list;
}

std::string PointText(const graphics::Point3& p) {
  std::ostringstream out;
  // Uses the stream's default precision of six significant digits, so 1.2345678 prints as 1.23457
  // and nearby values can print alike.
  out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const CapturedLine& line) {
  out << "type " << line.type << ":";
  for (const graphics::Point3& p : line.points) out << " " << PointText(p);
  return out;
}

std::ostream& operator<<(std::ostream& out, const CapturedList& list) {
  for (const CapturedLine& line : list.lines) out << line << "\n";
  for (const CapturedText& t : list.texts) {
    out << "text \"" << t.text << "\" " << PointText(t.p0) << " " << PointText(t.p1) << " "
        << PointText(t.p2) << "\n";
  }
  return out;
}

}  // namespace kelmira::test_support
