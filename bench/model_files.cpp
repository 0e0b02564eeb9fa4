// The 3D model files of the house at the log table's capacity (5000 logs):
// the glTF binary and the IFC file, each written whole as the export menu and
// --export-model write it (faces from the shaded logs, the file composed,
// written under a temporary name and renamed) into a temporary directory.
// The counters give the file's size in megabytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drawings/model3d/model_file.h"
#include "model/project.h"
#include "support/capacity_house.h"
#include "support/headless_screen.h"

namespace {

void SetUpHouse() {
  static const bool ready = [] {
    kelmira::test_support::StartHeadlessScreen(1280, 800);
    kelmira::test_support::SetUpCapacityHouse();
    return true;
  }();
  (void)ready;
}

void WriteModel(benchmark::State& state, const char* name) {
  SetUpHouse();
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("kelmira-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const std::string path = (directory / name).string();
  for (auto _ : state) {
    std::string error;
    if (drawings::WriteModelFile(model::TheProject(), path, error) != model::Status::Ok) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.counters["logs"] = model::TheProject().nLogs;
  std::filesystem::remove_all(directory);
}

void BM_GltfBinary(benchmark::State& state) { WriteModel(state, "house.glb"); }
void BM_Ifc(benchmark::State& state) { WriteModel(state, "house.ifc"); }

BENCHMARK(BM_GltfBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ifc)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
