// The capacity house for benchmarks; see capacity_house.h.
#include "support/capacity_house.h"

#include <cstdio>
#include <cstdlib>

#include "drawings/house_drawing.h"
#include "graphics/cursor_input.h"
#include "graphics/graphics_kernel.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "support/log_test_projects.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"

namespace kelmira::test_support {

void SetUpCapacityHouse() {
  ui::ResetMenuState();
  ui::ComputeMenuLayout();
  graphics::ResetGraphicsKernel();
  graphics::ResetViewControl();
  graphics::ResetCursorState();
  graphics::InitViewControl();
  graphics::SetStartupViewSettings();
  // The house is built in the program's single project object, replacing whatever an earlier test
  // left in it.
  model::Project& project = model::TheProject();
  MakeCapacityProject(project);
  model::GenerateLogs(project);
  // The benchmark measures a full log table, so any change to the capacity project or to
  // generation that yields another count stops the run here instead of timing a smaller house.
  if (project.nLogs != model::kMaxLogs) {
    std::fprintf(stderr, "capacity house: %d logs\n", project.nLogs);
    std::abort();
  }
  // Value-initialised settings, so output options changed earlier do not carry into the benchmark.
  model::TheOutputSettings() = model::OutputSettings{};
  drawings::InstallHouseDrawing();
  graphics::LoadStandardView(8);
  graphics::ApplyViewMatrix();
  graphics::FitView();
  graphics::FitView();
}

}  // namespace kelmira::test_support
