// The log stroke file; see log_stroke_file.h.
#include "drawings/writers/log_stroke_file.h"

#include <algorithm>

#include "drawings/house_elements.h"
#include "drawings/writers/output_file.h"
#include "graphics/device_output.h"
#include "model/project.h"

namespace drawings {

void WriteLogStrokeFile(std::FILE* file) {
  WriteFileLine(file, "  X  Y   PenNo");
  // The kernel's plot hook and the stroke file are set before the first log, so each log's pen
  // moves go to `file`. The file is detached again before the end line is written.
  graphics::DevicePlot = graphics::KernelDevicePlot;
  graphics::SetStrokeFile(file);
  const model::Project& project = model::TheProject();
  // Only the upper bound is applied here; a negative count runs the loop zero times.
  const int logs = std::min(project.nLogs, model::kMaxLogs);
  for (int i = 1; i <= logs; ++i) {
    DrawLog3D(project, i);
    graphics::OutputListToDevice();
  }
  graphics::SetStrokeFile(nullptr);
  WriteFileLine(file, "  0  0  -1");
}

}  // namespace drawings
