// The stroke file; see stroke_file_writer.h.
#include "drawings/writers/stroke_file_writer.h"

#include "drawings/writers/file_header.h"
#include "drawings/writers/output_file.h"
#include "graphics/device_output.h"
#include "graphics/pens.h"
#include "graphics/view_hooks.h"

namespace drawings {

void WriteStrokeFile(std::FILE* file) {
  // The kernel's own plot hook turns each pen move or draw of the device output into a line of the
  // stroke file set below.
  graphics::DevicePlot = graphics::KernelDevicePlot;
  int status = 0;
  graphics::PenThicknessDialog(status);
  WriteFileLine(file, EditFileHeader(kStrokeFileHeader));
  graphics::SetStrokeFile(file);
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  // WID_RIS composes the picture again in device mode. Screen mode comes back before the end mark
  // is written.
  s.OutputMode = graphics::kOutputDevice;
  graphics::WID_RIS();
  s.OutputMode = graphics::kOutputScreen;
  // Pen -1 at the origin writes the end mark.
  graphics::StrokeLine(0.0f, 0.0f, -1);
  graphics::SetStrokeFile(nullptr);
}

}  // namespace drawings
