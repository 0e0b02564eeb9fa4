// The exchange files of the shaded house at the log table's capacity (5000
// logs) on a 1920 × 1080 headless screen in standard view 8: the DXF, the
// HP-GL plotter file and the triangle file; and the DXF of all log-table
// sheets of that house as the log tables show them. Each file is written
// whole (picture composed again, drawn on the screen and written, file synced
// and renamed) to a temporary directory. The counters give the file's size in
// megabytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drawings/house_drawing.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/writers/dxf_writer.h"
#include "drawings/writers/output_file.h"
#include "drawings/writers/plotter_writer.h"
#include "drawings/writers/triangle_file_writer.h"
#include "graphics/pens.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "support/capacity_house.h"
#include "support/headless_screen.h"
#include "ui/platform/input_state.h"
#include "ui/platform/key_script.h"

namespace {

// The capacity house, shaded, in the program's project; once per process.
void SetUpShadedHouse() {
  static const bool ready = [] {
    kelmira::test_support::StartHeadlessScreen(1920, 1080);
    kelmira::test_support::SetUpCapacityHouse();
    graphics::KernelMessage = [](std::string_view) {};
    return true;
  }();
  (void)ready;
  drawings::InstallHouseDrawing();
  drawings::SheetScale() = 1.0f;
  graphics::LoadStandardView(8);
  graphics::ApplyViewMatrix();
  graphics::FitView();
  graphics::FitView();
  graphics::TheDrawingSettings().fillMode = 1;
}

// The log tables of that house as their command shows them on entry.
void SetUpLogTables() {
  SetUpShadedHouse();
  graphics::TheDrawingSettings().fillMode = 0;
  drawings::EnterSheetPicture(drawings::DrawLogTables);
  drawings::TheSheetState().currentWall = 1;
  drawings::SheetScale() = model::TheOutputSettings().TableScale;
  drawings::TheSheetState().SheetCount = 1;
  graphics::FitView();
}

// `keys` answer the writer's dialogs (the header of the triangle file).
void WriteFile(benchmark::State& state, drawings::FileWriterProc writer, const char* keys) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("kelmira-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const std::string path = (directory / "house.out").string();
  for (auto _ : state) {
    if (keys[0] != '\0') {
      state.PauseTiming();
      platform::LoadKeyScript(platform::ParseKeyScript(keys).items);
      state.ResumeTiming();
    }
    std::string error;
    if (drawings::WriteOutputFile(path, writer, error) != model::Status::Ok) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove_all(directory);
}

void BM_ShadedHouseDxf(benchmark::State& state) {
  SetUpShadedHouse();
  WriteFile(state, drawings::WriteDxf, "");
}
BENCHMARK(BM_ShadedHouseDxf)->Unit(benchmark::kMillisecond);

void BM_ShadedHousePlotterFile(benchmark::State& state) {
  SetUpShadedHouse();
  WriteFile(state, drawings::WritePlotterFile, "");
}
BENCHMARK(BM_ShadedHousePlotterFile)->Unit(benchmark::kMillisecond);

void BM_ShadedHouseTriangleFile(benchmark::State& state) {
  SetUpShadedHouse();
  WriteFile(state, drawings::WriteTriangleFile, "{Enter}");
}
BENCHMARK(BM_ShadedHouseTriangleFile)->Unit(benchmark::kMillisecond);

void BM_LogTablesDxf(benchmark::State& state) {
  SetUpLogTables();
  WriteFile(state, drawings::WriteDxf, "");
  state.counters["sheets"] = drawings::TheSheetState().SheetCount;
  drawings::LeaveSheetPicture();
}
BENCHMARK(BM_LogTablesDxf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
