// Vector-device output; see device_output.h.
#include "graphics/device_output.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/display_list.h"
#include "graphics/pens.h"
#include "graphics/view_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_output.h"
#include "ui/platform/stroke_font_text.h"

namespace graphics {

namespace {

// Longest run handled at once; a longer line continues in a new run that
// starts at the last point of the previous one.
constexpr std::size_t kMaxRunPoints = 4096;

// The stroke file of the output under way (SetStrokeFile), owned by its
// writer; ResetDeviceOutput forgets it.
std::FILE* strokeFile = nullptr;

int Thickness(int c) {
  if (c < 0 || c >= kDrawingColours) return 0;
  return std::max(TheDrawingSettings().PenThickness[static_cast<std::size_t>(c)], 0);
}

void PlotPoints(std::span<const ViewPoint> run, int c) {
  DevicePlot(run[0].x, run[0].y, c);
  for (std::size_t i = 1; i < run.size(); ++i) DevicePlot(run[i].x, run[i].y, 0);
}

// Walks a line of colour c <= 7 and hands every pen-down run to PlotRun.
class DashWalker {
 public:
  void Start(const ViewPoint& q, int c, const DashPattern& pattern) {
    c_ = c;
    pattern_ = pattern;
    index_ = 0;
    boundary_ = pattern_.lengths[0] / 2.0;
    travelled_ = 0.0;
    on_ = true;
    count_ = 0;
    Append(q);
    last_ = q;
  }

  void To(const ViewPoint& b) {
    const ViewPoint a = last_;
    const double dx = double{b.x} - a.x;
    const double dy = double{b.y} - a.y;
    const double len = std::hypot(dx, dy);
    while (len > 0.0 && boundary_ < travelled_ + len) {
      const double t = (boundary_ - travelled_) / len;
      const ViewPoint p{static_cast<float>(a.x + t * dx), static_cast<float>(a.y + t * dy)};
      if (on_) {
        Append(p);
        Flush();
      } else {
        count_ = 0;
        Append(p);
      }
      on_ = !on_;
      index_ = (index_ + 1) % pattern_.count;
      boundary_ += pattern_.lengths[static_cast<std::size_t>(index_)];
    }
    travelled_ += len;
    if (on_) Append(b);
    last_ = b;
  }

  void Finish() {
    if (on_) Flush();
  }

 private:
  void Append(const ViewPoint& p) {
    if (count_ == run_.size()) {
      const ViewPoint tail = run_[count_ - 1];
      Flush();
      run_[0] = tail;
      count_ = 1;
    }
    run_[count_++] = p;
  }

  void Flush() {
    if (count_ > 0) PlotRun(std::span<const ViewPoint>(run_.data(), count_), c_);
    count_ = 0;
  }

  int c_ = 0;
  DashPattern pattern_{};
  int index_ = 0;
  double boundary_ = 0.0;
  double travelled_ = 0.0;
  bool on_ = true;
  ViewPoint last_{};
  std::array<ViewPoint, kMaxRunPoints> run_{};
  std::size_t count_ = 0;
};

bool UsablePattern(const DashPattern& p) {
  if (p.count < 1 || p.count > kMaxDashLengths) return false;
  for (int i = 0; i < p.count; ++i) {
    if (!(p.lengths[static_cast<std::size_t>(i)] > 0.0f)) return false;
  }
  return true;
}

// Points of display-list polyline i, projected to view coordinates, fed to a
// consumer one by one.
template <class Consumer>
void ForEachViewPoint(int start, int last, Consumer consume) {
  for (int k = start; k <= last; ++k) {
    const Point3 p = BUF_GET(k);
    const Point3 v = WorldToView(p.x, p.y, p.z);
    consume(ViewPoint{v.x, v.y});
  }
}

void PlotDiamond(const ViewPoint& q, int c) {
  const float h = TheDrawingSettings().markSize;
  DevicePlot(q.x - h, q.y, c);
  DevicePlot(q.x, q.y - h, 0);
  DevicePlot(q.x + h, q.y, 0);
  DevicePlot(q.x, q.y + h, 0);
  DevicePlot(q.x - h, q.y, 0);
}

// Stroke output for texts on a device: moves and draws go to DevicePlot, and
// every draw stroke is drawn again with the thick pen of the text's colour.
struct TextStrokeState {
  int c = 15;
  ViewPoint last{};
  bool penAtLast = false;  // the device pen stands on `last`
};
// Scratch of one OutputListToDevice, which sets it before its texts.
TextStrokeState textStroke;

void DeviceTextStroke(float x, float y, float, int pen) {
  const ViewPoint q{x, y};
  TextStrokeState& s = textStroke;
  if (pen != platform::kPenDraw) {
    DevicePlot(q.x, q.y, s.c);
    s.last = q;
    s.penAtLast = true;
    return;
  }
  // After the parallel strokes of the previous stroke the pen stands beside
  // it; go back before drawing on.
  if (!s.penAtLast) DevicePlot(s.last.x, s.last.y, s.c);
  DevicePlot(q.x, q.y, 0);
  const std::array<ViewPoint, 2> stroke{s.last, q};
  PlotRun(stroke, s.c);
  s.last = q;
  s.penAtLast = Thickness(s.c) == 0;
}

}  // namespace

DevicePlotProc DevicePlot = KernelDevicePlot;

void SetStrokeFile(std::FILE* file) { strokeFile = file; }
std::FILE* StrokeFile() { return strokeFile; }

void StrokeLine(float x, float y, int pen) {
  if (strokeFile != nullptr) std::fprintf(strokeFile, "%5.2f %5.2f %d\r\n", x, y, pen);
}

void KernelDevicePlot(float x, float y, int pen) {
  StrokeLine(x, y, pen);
  ScreenPlot(x, y, pen);
}

void ScreenPlot(float x, float y, int pen) {
  if (pen < 0) return;
  const Pixel p = ViewToPixel(x, y);
  if (pen > 0) {
    platform::MoveTo(p.x, p.y);
  } else {
    platform::LineTo(p.x, p.y);
  }
}

void PlotRun(std::span<const ViewPoint> run, int c) {
  if (run.empty()) return;
  PlotPoints(run, c);
  const int thickness = Thickness(c);
  if (thickness == 0) return;
  // Offsets need segments of non-zero length. Scratch kept between calls
  // only so that 64 KB are not cleared for every run.
  static std::array<ViewPoint, kMaxRunPoints> distinct{};
  static std::array<ViewPoint, kMaxRunPoints> offset{};
  std::size_t n = 0;
  for (const ViewPoint& p : run) {
    if (n == distinct.size()) break;
    if (n > 0 && p.x == distinct[n - 1].x && p.y == distinct[n - 1].y) continue;
    distinct[n++] = p;
  }
  if (n < 2) return;
  const std::span<const ViewPoint> in(distinct.data(), n);
  const std::span<ViewPoint> out(offset.data(), n);
  const double step = StrokeOffsetStep();
  for (int j = 1; j <= thickness; ++j) {
    for (const double d : {j * step, -j * step}) {
      OffsetPolyline(in, d, out);
      PlotPoints(out, c);
    }
  }
}

void PlotLine(std::span<const ViewPoint> points, int c) {
  if (points.empty()) return;
  SetDrawColor(c);
  const DashPattern& pattern = TheDrawingSettings().dashPattern;
  if (c > 7 || !UsablePattern(pattern)) {
    for (std::size_t start = 0; start < points.size(); start += kMaxRunPoints - 1) {
      const std::size_t n = std::min(kMaxRunPoints, points.size() - start);
      PlotRun(points.subspan(start, n), c);
      if (start + n == points.size()) break;
    }
    return;
  }
  // Scratch: Start sets every field but the 32 KB run, which is not cleared.
  static DashWalker walker;
  walker.Start(points[0], c, pattern);
  for (std::size_t i = 1; i < points.size(); ++i) walker.To(points[i]);
  walker.Finish();
}

void OutputListToDevice() {
  const DisplayList& d = TheDisplayList();
  const int c = TheDrawingSettings().deviceColour;
  // Scratch, as in PlotRun.
  static std::array<ViewPoint, kMaxRunPoints> line{};
  for (int i = 1; i <= d.committedCount; ++i) {
    const LineInfo info = BUF_LINEINFO(i);
    const int n = info.last - info.start + 1;
    if (n < 1 || info.start < 1) continue;
    if (n == 1) {
      ForEachViewPoint(info.start, info.last, [&](const ViewPoint& q) { PlotDiamond(q, c); });
      continue;
    }
    // Long lines go in pieces that share their joining point.
    std::size_t count = 0;
    ForEachViewPoint(info.start, info.last, [&](const ViewPoint& q) {
      if (count == line.size()) {
        PlotLine(line, c);
        line[0] = line[count - 1];
        count = 1;
      }
      line[count++] = q;
    });
    PlotLine(std::span<const ViewPoint>(line.data(), count), c);
  }

  textStroke = TextStrokeState{c};
  const platform::ScopedTextStrokeOut strokes(DeviceTextStroke);
  for (int j = 1; j <= d.textCount; ++j) {
    const ListText& t = BUF_GETTEXT(j);
    const Point3 v0 = WorldToView(t.p0.x, t.p0.y, t.p0.z);
    const Point3 v1 = WorldToView(t.p1.x, t.p1.y, t.p1.z);
    const Point3 v2 = WorldToView(t.p2.x, t.p2.y, t.p2.z);
    platform::DrawText(t.Text(), {v0.x, v0.y, v0.z}, {v1.x, v1.y, v1.z}, {v2.x, v2.y, v2.z},
                       t.character);
  }
}

void ResetDeviceOutput() {
  DevicePlot = KernelDevicePlot;
  strokeFile = nullptr;
}

}  // namespace graphics
