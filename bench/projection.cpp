// The projection of world points to pixels that every drawn point goes
// through, in a turned view at a house's scale.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "graphics/geometry.h"
#include "graphics/view_state.h"

namespace {

void BM_WorldToPixel(benchmark::State& state) {
  graphics::ViewState& v = graphics::TheViewState();
  const double a = 0.7, b = 1.1;
  v.projection = {
      graphics::Vec3{std::cos(a), std::sin(a) * std::cos(b), std::sin(a) * std::sin(b)},
      graphics::Vec3{-std::sin(a), std::cos(a) * std::cos(b), std::cos(a) * std::sin(b)},
      graphics::Vec3{0.0, -std::sin(b), std::cos(b)}};
  v.scaleX = v.scaleY = 9.3f;
  v.scaleZ = v.scaleX / 8.0f;
  v.centreX = 5100.0f;
  v.centreY = -2300.0f;
  v.centreZ = 0.0f;
  v.originX = 960;
  v.originY = 540;
  v.originZ = 0;
  // Points of a 15 m house, in millimetres.
  std::array<graphics::Point3, 4096> points{};
  std::uint32_t seed = 7;
  const auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) % 15000u);
  };
  for (graphics::Point3& p : points) p = {next(), next(), next() / 3.0f};
  for (auto _ : state) {
    for (const graphics::Point3& p : points) {
      benchmark::DoNotOptimize(graphics::WorldToPixel(p.x, p.y, p.z));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_WorldToPixel);

}  // namespace

BENCHMARK_MAIN();
