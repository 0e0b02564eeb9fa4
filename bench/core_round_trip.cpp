// The time a cache line takes to go from one core to the other and back: two
// threads hand a counter to each other through two lines. The picture's
// drawing worker meets this cost on every line of operations it reads and
// on every line of the buffers the program's thread touched last; on a
// virtual machine it changes when the host moves the two processors (here
// between about 150 and 650 ns), and the redraw times change with it while
// the floor frame, drawn by one thread, does not. Run it beside the redraw
// benchmarks to tell which kind of stretch their figures come from.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <thread>

namespace {

struct alignas(64) Line {
  std::atomic<std::int64_t> value{0};
};

void BM_CoreRoundTrip(benchmark::State& state) {
  Line ping, pong;
  std::atomic<bool> stop{false};
  std::thread echo([&] {
    std::int64_t seen = 0;
    while (!stop.load(std::memory_order_relaxed)) {
      const std::int64_t v = ping.value.load(std::memory_order_acquire);
      if (v != seen) {
        seen = v;
        pong.value.store(v, std::memory_order_release);
      }
    }
  });
  std::int64_t sent = 0;
  for (auto _ : state) {
    ++sent;
    ping.value.store(sent, std::memory_order_release);
    while (pong.value.load(std::memory_order_acquire) != sent) {
    }
  }
  stop.store(true, std::memory_order_relaxed);
  echo.join();
}
BENCHMARK(BM_CoreRoundTrip)->Unit(benchmark::kNanosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
