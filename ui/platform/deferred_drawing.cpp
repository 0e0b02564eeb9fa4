// The drawing worker; see deferred_drawing.h.
//
// A ring of operations written by the program's thread and read by the
// worker. Each side publishes its position with release stores and reads the
// other's with acquire loads; either side spins briefly and then sleeps on a
// condition variable when there is nothing to do. The target (buffers,
// viewport, screen) is copied once per round of deferred drawing, when the
// first operation is handed over: everything that changes it goes through
// Raster(), which ends the round first.
#include "ui/platform/deferred_drawing.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <variant>

#include "ui/platform/depth_lines.h"
#include "ui/platform/depth_spans.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/triangle_spans.h"

namespace platform::software {

namespace {

using Operation = std::variant<DeferredLine, DeferredTriangle>;

constexpr std::uint64_t kRingSize = 8192;
// The program's thread publishes its position after this many operations
// (and whenever it waits), so the worker starts early without a store a line.
constexpr std::uint64_t kPublishEvery = 16;
constexpr int kSpins = 4000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

class Worker {
 public:
  ~Worker() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    workReady_.notify_one();
    thread_.join();
  }

  // Program's thread: starts a round with the target `s` has now.
  void Begin(RasterState& s) {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    target_ = TargetOf(s);
    trace_ = ScreenTrace{};
    lastPenOperation_ = 0;
    penSetAt_ = 0;
  }

  void Push(const Operation& op) {
    // The worker's position is read only when the ring looks full from the
    // last reading: reading it each time would pull its cache line across.
    if (written_ - seenDone_ >= kRingSize) {
      Publish();
      WaitFor([&] { return written_ - done_.load(std::memory_order_acquire) < kRingSize; });
      seenDone_ = done_.load(std::memory_order_acquire);
    }
    ring_[written_ % kRingSize] = op;
    ++written_;
    if (written_ % kPublishEvery == 0) Publish();
  }

  void NotePenSet() { penSetAt_ = written_; }

  // Program's thread: waits until every operation is drawn, then leaves the
  // round's screen-side results in the state.
  void Finish(RasterState& s) {
    Publish();
    WaitFor([&] { return done_.load(std::memory_order_acquire) == written_; });
    if (trace_.penSet && lastPenOperation_ >= penSetAt_) s.penPixel = trace_.pen;
    if (trace_.Changed()) s.screen.MarkDirty(trace_.left, trace_.top, trace_.right, trace_.bottom);
  }

 private:
  void Publish() {
    published_.store(written_, std::memory_order_seq_cst);
    if (workerSleeping_.load(std::memory_order_seq_cst)) {
      std::lock_guard lock(mutex_);
      workReady_.notify_one();
    }
  }

  template <class Ready>
  void WaitFor(Ready ready) {
    for (int i = 0; i < kSpins; ++i) {
      if (ready()) return;
      Pause();
    }
    std::unique_lock lock(mutex_);
    mainSleeping_.store(true, std::memory_order_seq_cst);
    // The worker stores its position before it looks at the flag; this side
    // sets the flag before it looks at the position, so one of them sees the other.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    workDone_.wait(lock, ready);
    mainSleeping_.store(false, std::memory_order_seq_cst);
  }

  // Worker thread.
  void Run() {
    std::uint64_t position = 0;
    for (;;) {
      std::uint64_t available = published_.load(std::memory_order_acquire);
      for (int i = 0; i < kSpins && available == position; ++i) {
        Pause();
        available = published_.load(std::memory_order_acquire);
      }
      if (available == position) {
        std::unique_lock lock(mutex_);
        workerSleeping_.store(true, std::memory_order_seq_cst);
        workReady_.wait(lock, [&] {
          return stop_ || published_.load(std::memory_order_seq_cst) != position;
        });
        workerSleeping_.store(false, std::memory_order_seq_cst);
        if (stop_) return;
        continue;
      }
      for (; position < available; ++position) {
        Draw(ring_[position % kRingSize], position);
        if (position % (kRingSize / 8) == 0) done_.store(position, std::memory_order_release);
      }
      done_.store(position, std::memory_order_seq_cst);
      if (mainSleeping_.load(std::memory_order_seq_cst)) {
        std::lock_guard lock(mutex_);
        workDone_.notify_one();
      }
    }
  }

  void Draw(const Operation& op, std::uint64_t position) {
    const bool hadPen = trace_.penSet;
    trace_.penSet = false;
    if (const auto* line = std::get_if<DeferredLine>(&op)) {
      DrawDepthLine(target_, trace_, *line);
    } else {
      const auto& t = std::get<DeferredTriangle>(op);
      DrawTriangleSpans(target_, trace_, t.pixel, t.maxY, t.corners);
    }
    if (trace_.penSet) {
      lastPenOperation_ = position;
    } else {
      trace_.penSet = hadPen;
    }
  }

  // Each group on cache lines of its own: the two threads write different
  // groups, and sharing a line would move it between the cores on each write.
  // Shared.
  alignas(64) std::array<Operation, kRingSize> ring_{};
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable workReady_, workDone_;
  bool stop_ = false;
  alignas(64) std::atomic<bool> workerSleeping_{false};
  alignas(64) std::atomic<bool> mainSleeping_{false};
  alignas(64) std::atomic<std::uint64_t> published_{0};
  alignas(64) std::atomic<std::uint64_t> done_{0};
  // Program's thread.
  alignas(64) std::uint64_t written_ = 0;
  std::uint64_t seenDone_ = 0;
  std::uint64_t penSetAt_ = 0;
  // Set by the program's thread at the start of a round, then the worker's
  // until the round is finished.
  alignas(64) DrawTarget target_{};
  ScreenTrace trace_{};
  std::uint64_t lastPenOperation_ = 0;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

bool deferring = true;

template <class Op>
void Defer(const Op& op) {
  RasterState& s = RasterNoWait();
  Worker& worker = TheWorker();
  if (!detail::deferredPending) {
    worker.Begin(s);
    detail::deferredPending = true;
  }
  worker.Push(op);
}

}  // namespace

void DeferLine(const DeferredLine& line) {
  if (!deferring) {
    RasterState& s = Raster();
    ScreenTrace trace;
    DrawDepthLine(TargetOf(s), trace, line);
    ApplyTrace(s, trace);
    return;
  }
  Defer(line);
}

void DeferTriangle(const DeferredTriangle& triangle) {
  if (!deferring) {
    RasterState& s = Raster();
    ScreenTrace trace;
    DrawTriangleSpans(TargetOf(s), trace, triangle.pixel, triangle.maxY, triangle.corners);
    ApplyTrace(s, trace);
    return;
  }
  Defer(triangle);
}

void NotePenSet() {
  if (detail::deferredPending) TheWorker().NotePenSet();
}

void SetDeferredDrawing(bool on) {
  FinishDeferredDrawing();
  deferring = on;
}

bool DeferredDrawing() { return deferring; }

}  // namespace platform::software

namespace platform {

void FinishDeferredDrawing() {
  if (!detail::deferredPending) return;
  detail::deferredPending = false;
  software::TheWorker().Finish(RasterNoWait());
}

}  // namespace platform
