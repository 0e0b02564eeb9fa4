// The new outputs of the capacity house (5000 logs) on a 1920 × 1080
// headless screen, each written whole to a temporary directory (composed,
// laid out, made by cairo, written through a temporary file and renamed):
// the PDF of every log-table sheet, the SVG of the longest wall's
// development as its command shows it, and the cut list as CSV. The
// counters give the pages and the file's size in megabytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/wall_development_drawing.h"
#include "drawings/writers/cut_list_file.h"
#include "drawings/writers/sheet_document.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "support/capacity_house.h"
#include "support/headless_screen.h"

namespace {

void SetUpHouse() {
  static const bool ready = [] {
    kelmira::test_support::StartHeadlessScreen(1920, 1080);
    kelmira::test_support::SetUpCapacityHouse();
    graphics::KernelMessage = [](std::string_view) {};
    return true;
  }();
  (void)ready;
}

std::filesystem::path Directory() {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("kelmira-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  return directory;
}

// The wall whose longest log is the longest of the house.
int LongestWall() {
  const model::Project& project = model::TheProject();
  int wall = 1;
  float longest = 0.0f;
  for (int i = 1; i <= project.nLogs; ++i) {
    const model::Log& log = project.logs[i];
    if (log.wall > 0 && log.length > longest) {
      longest = log.length;
      wall = log.wall;
    }
  }
  return wall;
}

void Write(benchmark::State& state, drawings::SheetKind kind, bool shownOnly, const char* name) {
  const std::filesystem::path directory = Directory();
  const std::string path = (directory / name).string();
  for (auto _ : state) {
    std::string error;
    if (drawings::WriteSheetDocument(kind, shownOnly, path, error) != model::Status::Ok) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["pages"] = drawings::LastSheetDocumentPages();
  double bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    bytes += static_cast<double>(entry.file_size());
  state.counters["MB"] = bytes / 1e6;
  std::filesystem::remove_all(directory);
}

void BM_LogTablesPdf(benchmark::State& state) {
  SetUpHouse();
  Write(state, drawings::SheetKind::kTables, false, "tables.pdf");
}
BENCHMARK(BM_LogTablesPdf)->Unit(benchmark::kMillisecond);

void BM_LongestWallDevelopmentSvg(benchmark::State& state) {
  SetUpHouse();
  drawings::EnterSheetPicture(drawings::DrawWallDevelopment);
  drawings::TheSheetState().currentWall = LongestWall();
  drawings::SheetScale() = model::TheOutputSettings().DevScale;
  graphics::FitView();
  Write(state, drawings::SheetKind::kDevelopments, true, "wall.svg");
  drawings::LeaveSheetPicture();
}
BENCHMARK(BM_LongestWallDevelopmentSvg)->Unit(benchmark::kMillisecond);

void BM_CutListCsv(benchmark::State& state) {
  SetUpHouse();
  const std::filesystem::path directory = Directory();
  const std::string path = (directory / "cut.csv").string();
  for (auto _ : state) {
    std::string error;
    if (drawings::WriteCutListFile(path, model::TheProject(), drawings::ProgramCutListOptions(),
                                   error) != model::Status::Ok) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_CutListCsv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
