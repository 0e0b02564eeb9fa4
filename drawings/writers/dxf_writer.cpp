// The DXF writer; see dxf_writer.h.
#include "drawings/writers/dxf_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <string_view>

#include "base/code_pages.h"
#include "base/number_format.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/view_hooks.h"

namespace drawings {

namespace {

struct HeaderPair {
  std::string_view code;
  std::string_view value;
};

// The fixed header, codes without leading blanks. Its extents are constants
// whatever the picture. The code page pair after $ACADVER makes readers decode
// the texts, written in Windows-1251, as Cyrillic instead of Western European.
constexpr std::array<HeaderPair, 53> kHeader{{
    {"999", "DXF created from CAD/CAM Kelmira"},
    {"0", "SECTION"},
    {"2", "HEADER"},
    {"9", "$ACADVER"},
    {"1", "AC1006"},
    {"9", "$DWGCODEPAGE"},
    {"3", "ANSI_1251"},
    {"9", "$INSBASE"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"30", "0.0"},
    {"9", "$EXTMIN"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"9", "$EXTMAX"},
    {"10", "1000.0"},
    {"20", "1000.0"},
    {"0", "ENDSEC"},
    {"0", "SECTION"},
    {"2", "TABLES"},
    {"0", "TABLE"},
    {"2", "LTYPE"},
    {"70", "1"},
    {"0", "LTYPE"},
    {"2", "CONTINUOUS"},
    {"70", "64"},
    {"3", "Solid line"},
    {"72", "65"},
    {"73", "0"},
    {"40", "0.000000"},
    {"0", "ENDTAB"},
    {"0", "TABLE"},
    {"2", "LAYER"},
    {"70", "6"},
    {"0", "LAYER"},
    {"2", "1"},
    {"70", "64"},
    {"62", "7"},
    {"6", "CONTINUOUS"},
    {"0", "LAYER"},
    {"2", "2"},
    {"70", "64"},
    {"62", "7"},
    {"6", "CONTINUOUS"},
    {"0", "ENDTAB"},
    {"0", "TABLE"},
    {"2", "STYLE"},
    {"70", "0"},
    {"0", "ENDTAB"},
    {"0", "ENDSEC"},
    {"0", "SECTION"},
    {"2", "BLOCKS"},
    {"0", "ENDSEC"},
}};

// Entity pairs: codes right-aligned in two characters, numbers with three
// decimals in at least six.
class EntityText {
 public:
  explicit EntityText(std::string& out) : out_(out) {}

  void Pair(std::string_view code, std::string_view value) {
    out_ += code;
    out_ += "\r\n";
    out_ += value;
    out_ += "\r\n";
  }
  void Integer(std::string_view code, int value) {
    out_ += code;
    out_ += "\r\n";
    base::AppendInteger(out_, value);
    out_ += "\r\n";
  }
  void Number(std::string_view code, float value) {
    out_ += code;
    out_ += "\r\n";
    base::AppendFixed(out_, value, 6, 3);
    out_ += "\r\n";
  }
  // Heights and angles are worked out in double precision and written so.
  void Number(std::string_view code, double value) {
    char text[400];
    const int n = std::snprintf(text, sizeof text, "%6.3f", value);
    out_ += code;
    out_ += "\r\n";
    if (n > 0) out_.append(text, std::min(static_cast<std::size_t>(n), sizeof text - 1));
    out_ += "\r\n";
  }
  // An angle just below 360 rounds to "360.000" in three decimals: it is the
  // direction of 0 and written so, keeping every written angle below 360.
  void Angle(std::string_view code, double degrees) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%6.3f", degrees);
    const bool full = n > 0 && std::string_view(text, static_cast<std::size_t>(n)) == "360.000";
    Number(code, full ? 0.0 : degrees);
  }
  void Point(std::string_view x, std::string_view y, std::string_view z,
             const graphics::Point3& p) {
    Number(x, p.x);
    Number(y, p.y);
    Number(z, p.z);
  }
  // " 0" kind, "62" colour, " 8" "1": the start of every entity but VERTEX.
  void Start(std::string_view kind, int colour) {
    Pair(" 0", kind);
    Integer("62", colour);
    Pair(" 8", "1");
  }

 private:
  std::string& out_;
};

// The file of the write under way, set and cleared by WriteDxf: the list
// routine, a plain function, reaches it here. Not state between writes.
std::FILE* dxfFile = nullptr;

void WritePoint(EntityText& e, int c, const graphics::Point3& p) {
  e.Start("POINT", c);
  e.Point("10", "20", "30", p);
}

void WriteLine(EntityText& e, int c, const graphics::Point3& a, const graphics::Point3& b) {
  e.Start("LINE", c);
  e.Point("10", "20", "30", a);
  e.Point("11", "21", "31", b);
}

void WritePolyline(EntityText& e, int c, const graphics::LineInfo& info) {
  e.Pair(" 0", "POLYLINE");
  e.Integer("66", 1);
  e.Integer("62", c);
  e.Pair(" 8", "1");
  for (int k = info.start; k <= info.last; ++k) {
    e.Pair(" 0", "VERTEX");
    e.Pair(" 8", "1");
    e.Point("10", "20", "30", graphics::BUF_GET(k));
  }
  e.Pair(" 0", "SEQEND");
}

// Base-line angle in degrees of the direction p0 → p1 in plan, 0 <= a < 360.
// A base line running right with a y of -0 gives atan2's -0, written "-0.000"
// unless the sign is dropped.
double TextAngle(const graphics::ListText& t) {
  const double dx = double{t.p1.x} - t.p0.x;
  const double dy = double{t.p1.y} - t.p0.y;
  double a = std::atan2(dy, dx) * (180.0 / std::numbers::pi);
  if (a < 0.0) a += 360.0;
  if (a >= 360.0 || a == 0.0) a = 0.0;
  return a;
}

// Signed distance of p2 from the base line p0 → p1 in plan, positive on its
// left; a base line without length gives the distance from p0.
double TextHeight(const graphics::ListText& t) {
  const double dx = double{t.p1.x} - t.p0.x;
  const double dy = double{t.p1.y} - t.p0.y;
  const double ux = double{t.p2.x} - t.p0.x;
  const double uy = double{t.p2.y} - t.p0.y;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return std::hypot(ux, uy);
  return (dx * uy - dy * ux) / length;
}

void WriteText(EntityText& e, int c, const graphics::ListText& t) {
  e.Start("TEXT", c);
  e.Point("10", "20", "30", t.p0);
  e.Number("40", TextHeight(t));
  e.Angle("50", TextAngle(t));
  e.Pair(" 1", base::Cp866ToDxfText(t.Text()));
}

}  // namespace

void DxfListRoutine(int pen) {
  if (dxfFile == nullptr) return;
  const graphics::DisplayList& d = graphics::TheDisplayList();
  std::string out;
  EntityText e(out);
  graphics::SetDrawColor(pen);
  for (int i = 1; i <= d.committedCount; ++i) {
    const graphics::LineInfo info = graphics::BUF_LINEINFO(i);
    if (info.start < 1) continue;
    const int n = info.last - info.start + 1;
    if (info.type == graphics::kLineSegments) {
      for (int k = info.start; k + 1 <= info.last; k += 2) {
        WriteLine(e, pen, graphics::BUF_GET(k), graphics::BUF_GET(k + 1));
      }
    } else if (n == 1) {
      WritePoint(e, pen, graphics::BUF_GET(info.start));
    } else if (n == 2) {
      WriteLine(e, pen, graphics::BUF_GET(info.start), graphics::BUF_GET(info.last));
    } else if (n >= 3) {
      WritePolyline(e, pen, info);
    }
  }
  for (int j = 1; j <= d.textCount; ++j) WriteText(e, pen, graphics::BUF_GETTEXT(j));
  std::fwrite(out.data(), 1, out.size(), dxfFile);
  graphics::SetDrawColor(15);
}

void WriteDxf(std::FILE* file) {
  std::string head;
  for (const HeaderPair& p : kHeader) {
    head += p.code;
    head += "\r\n";
    head += p.value;
    head += "\r\n";
  }
  head += " 0\r\nSECTION\r\n 2\r\nENTITIES\r\n";
  std::fwrite(head.data(), 1, head.size(), file);

  dxfFile = file;
  graphics::SetListRoutine(graphics::kOutputDxf, DxfListRoutine);
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  s.OutputMode = graphics::kOutputDxf;
  graphics::WID_RIS();
  s.OutputMode = graphics::kOutputScreen;
  graphics::SetListRoutine(graphics::kOutputDxf, nullptr);
  dxfFile = nullptr;

  const std::string_view tail = " 0\r\nENDSEC\r\n 0\r\nEOF\r\n";
  std::fwrite(tail.data(), 1, tail.size(), file);
}

}  // namespace drawings
