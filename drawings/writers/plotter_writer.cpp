// The plotter writer; see plotter_writer.h.
#include "drawings/writers/plotter_writer.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/number_format.h"
#include "graphics/device_output.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/view_hooks.h"

namespace drawings {

namespace {

// The write under way, started afresh by each plotter file: the device hook,
// a plain function, reaches it here. Not state between writes.
struct PlotterState {
  std::FILE* file = nullptr;
  graphics::ViewRect extents{};
  double k = 1.0;
  int devicePen = 15;
  std::string line;
};
PlotterState plotter;

void Flush() {
  if (plotter.file != nullptr)
    std::fwrite(plotter.line.data(), 1, plotter.line.size(), plotter.file);
  plotter.line.clear();
}

}  // namespace

long long PlotterUnits(double viewDistance, double k) {
  const double units = std::trunc(viewDistance / kPlotterStep * k);
  // Far beyond any plotter; kept finite so that the text stays a number.
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int>::max());
  if (!(units > -kLimit)) return -static_cast<long long>(kLimit);
  if (!(units < kLimit)) return static_cast<long long>(kLimit);
  return static_cast<long long>(units);
}

void PlotterHook(float x, float y, int pen) {
  if (pen < 0) return;
  std::string& out = plotter.line;
  const long long px = PlotterUnits(double{x} - plotter.extents.x1, plotter.k);
  const long long py = PlotterUnits(double{y} - plotter.extents.y1, plotter.k);
  if (pen > 0) {
    out += "SP";
    base::AppendInteger(out, plotter.devicePen);
    out += ";\r\nPU ";
  } else {
    out += "PD ";
  }
  base::AppendInteger(out, px);
  out += ',';
  base::AppendInteger(out, py);
  out += ";\r\n";
  graphics::ScreenPlot(x, y, pen);
}

void PlotterListRoutine(int pen) {
  plotter.devicePen = pen;
  graphics::DevicePlot = PlotterHook;
  // Dashes and thickness follow the device colour the thickness dialog set
  // (15: solid, thick); only the pen number comes from the list.
  graphics::OutputListToDevice();
  graphics::DevicePlot = graphics::KernelDevicePlot;
  Flush();
}

void WritePlotterFile(std::FILE* file) {
  graphics::DevicePlot = PlotterHook;
  int status = 0;
  graphics::PenThicknessDialog(status);
  plotter = PlotterState{};
  plotter.k = 1.0;
  plotter.extents = graphics::WID_GRAN();
  const graphics::ViewRect& r = plotter.extents;
  const long long w = PlotterUnits(double{r.x2} - r.x1, plotter.k);
  const long long h = PlotterUnits(double{r.y2} - r.y1, plotter.k);
  std::string& out = plotter.line;
  out += "IN;IW0,0,";
  base::AppendInteger(out, w);
  out += ',';
  base::AppendInteger(out, h);
  out += ";IP0,0,";
  base::AppendInteger(out, w);
  out += ',';
  base::AppendInteger(out, h);
  out += ";SP1;\r\n";
  plotter.file = file;
  Flush();

  graphics::SetListRoutine(graphics::kOutputPlotter, PlotterListRoutine);
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  s.OutputMode = graphics::kOutputPlotter;
  graphics::WID_RIS();
  s.OutputMode = graphics::kOutputScreen;
  graphics::SetListRoutine(graphics::kOutputPlotter, nullptr);

  graphics::SetDrawColor(15);
  plotter.devicePen = 15;
  out += "PU0,0;SP0;\r\n";
  Flush();
  graphics::SetDrawColor(15);
  graphics::DevicePlot = graphics::KernelDevicePlot;
  plotter.file = nullptr;
}

}  // namespace drawings
