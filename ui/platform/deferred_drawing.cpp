// The drawing worker; see deferred_drawing.h.
//
// The rows of the picture are split between the two threads: the program's
// thread draws its share of each operation as it hands the operation over,
// the worker the rest, and the split moves from round to round towards the
// point where neither thread waits for the other. Operations that reach the
// worker's rows go through a ring written by the program's thread and read
// by the worker, which stays a little behind the writing end; each side
// publishes its position with release stores and reads the other's with
// acquire loads, and either side spins briefly and then sleeps on a
// condition variable when there is nothing to do. The target (buffers,
// viewport, screen) is copied once per round of deferred drawing, when the
// first operation is handed over: everything that changes it goes through
// Raster(), which ends the round first.
#include "ui/platform/deferred_drawing.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <variant>

#include "ui/platform/depth_lines.h"
#include "ui/platform/depth_spans.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/triangle_spans.h"
#include "ui/platform/xor_points.h"

namespace platform::software {

namespace {

using Operation = std::variant<DeferredLine, DeferredTriangle>;

// Room for the operations of a good part of a picture (3 MB): the two sides'
// loads come in stretches (long lines of the frame and axes, then many short
// ones of the logs), and a ring this long lets either run ahead through a
// stretch instead of waiting for the other.
constexpr std::uint64_t kRingSize = 65536;
// The program's thread publishes its position after this many operations
// (and whenever it waits), so the worker starts early without a store a line.
constexpr std::uint64_t kPublishEvery = 16;
// How many operations ahead the worker asks for the ring's memory.
constexpr std::uint64_t kReadAhead = 4;
// How far behind the published position the worker stays while the
// program's thread goes on writing (6 KB of the ring).
constexpr std::uint64_t kLag = 128;
// How long either side spins before it sleeps: within a picture the other
// side answers in microseconds, and waking a sleeper costs the waker a system
// call, so each side sleeps only once the picture has clearly ended.
constexpr auto kSpinTime = std::chrono::milliseconds(2);

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Spins until ready() or kSpinTime has passed; false on the latter.
template <class Ready>
bool SpinFor(Ready ready) {
  const auto deadline = std::chrono::steady_clock::now() + kSpinTime;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (ready()) return true;
      Pause();
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
}

using Clock = std::chrono::steady_clock;

// One side's screen-side results of a round and the place in the order of
// the operation that last set its pen: ring operation k is at 2k + 1, an
// operation the program's thread kept out of the ring just before it at 2k.
struct SideTrace {
  ScreenTrace trace;
  std::uint64_t lastPenOperation = 0;
};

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
    worker_ = SideTrace{};
    main_ = SideTrace{};
    penSetAt_ = 0;
    if (pinnedBands_ >= 0) mainBands_ = pinnedBands_;
    mainRows_ = RowShare{mainBands_, true};
    workerRows_ = RowShare{mainBands_, false};
    mainIdle_ = workerIdle_ = Clock::duration::zero();
    roundStart_ = Clock::now();
  }

  // Fills the next slot of the ring in place with `fill(T&)`: building the
  // operation elsewhere and copying it in would read back fields just stored
  // in pieces, which stalls until those stores are done.
  template <class T, class Fill>
  void Push(Fill fill) {
    // The worker's position is read only when the ring looks full from the
    // last reading: reading it each time would pull its cache line across.
    if (written_ - seenDone_ >= kRingSize) {
      PublishBeforeWaiting();
      WaitFor([&] { return written_ - done_.load(std::memory_order_acquire) < kRingSize; });
      seenDone_ = done_.load(std::memory_order_acquire);
    }
    Operation& slot = ring_[written_ % kRingSize];
    T* op = std::get_if<T>(&slot);
    if (op == nullptr) op = &slot.template emplace<T>();
    fill(*op);
    // An operation wholly within this thread's rows is drawn here and left
    // out of the ring: the next one takes its slot, and the worker never
    // reads it. Its place in the order lies between the ring's operations
    // written_ − 1 and written_.
    if (!MayTouch(slot, workerRows_)) {
      Draw(slot, 2 * written_, mainRows_, main_);
      return;
    }
    ++written_;
    if (written_ % kPublishEvery == 0) Publish();
    // This thread's own rows, at once (none above the client area).
    if (mainBands_ > 0 && MayTouch(slot, mainRows_)) {
      Draw(slot, 2 * written_ - 1, mainRows_, main_);
    }
  }

  // Draws of this thread before the pen was set no longer count for it.
  void NotePenSet() {
    penSetAt_ = 2 * written_;
    main_.trace.penSet = false;
  }

  void Pin(int mainBands) { pinnedBands_ = mainBands; }

  // Program's thread: waits until every operation is drawn, then leaves the
  // round's screen-side results in the state.
  void Finish(RasterState& s) {
    const Clock::time_point finishing = Clock::now();
    PublishBeforeWaiting();
    WaitUntil([&] { return done_.load(std::memory_order_acquire) == written_; });
    Rebalance(finishing);
    // The pen of the later operation that drew to the screen, unless the
    // program set the pen after it.
    const SideTrace* last = nullptr;
    for (const SideTrace* side : {&worker_, &main_}) {
      if (side->trace.penSet &&
          (last == nullptr || side->lastPenOperation > last->lastPenOperation)) {
        last = side;
      }
    }
    if (last != nullptr && last->lastPenOperation >= penSetAt_) s.penPixel = last->trace.pen;
    for (const SideTrace* side : {&worker_, &main_}) {
      const ScreenTrace& t = side->trace;
      if (t.Changed()) s.screen.MarkDirty(t.left, t.top, t.right, t.bottom);
    }
  }

 private:
  // On the way: a plain release store, and the worker woken if it is seen
  // asleep. A full barrier here would wait for every operation just written
  // to reach the other core. The flag may be read before the store is
  // visible, so a worker falling asleep just then can be missed; it is
  // woken by a later publication, and always by the one made before this
  // thread waits.
  void Publish() {
    if (draining_.load(std::memory_order_relaxed)) {
      draining_.store(false, std::memory_order_relaxed);
    }
    published_.store(written_, std::memory_order_release);
    if (workerSleeping_.load(std::memory_order_relaxed)) Wake();
  }

  // Before this thread waits for the worker, which then reads up to the end
  // (see Readable): the worker stores its flag before it looks at the
  // position; this side stores the position before it looks at the flag, so
  // one of them sees the other.
  void PublishBeforeWaiting() {
    draining_.store(true, std::memory_order_seq_cst);
    published_.store(written_, std::memory_order_seq_cst);
    if (workerSleeping_.load(std::memory_order_seq_cst)) Wake();
  }

  void Wake() {
    std::lock_guard lock(mutex_);
    workReady_.notify_one();
  }

  template <class Ready>
  void WaitFor(Ready ready) {
    if (ready()) return;
    const Clock::time_point from = Clock::now();
    WaitUntil(ready);
    mainIdle_ += Clock::now() - from;
  }

  template <class Ready>
  void WaitUntil(Ready ready) {
    if (SpinFor(ready)) return;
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
      std::uint64_t available = Readable();
      if (available <= position) {
        const Clock::time_point idleFrom = Clock::now();
        SpinFor([&] {
          available = Readable();
          return available > position;
        });
        if (available <= position) {
          std::unique_lock lock(mutex_);
          workerSleeping_.store(true, std::memory_order_seq_cst);
          workReady_.wait(lock, [&] { return stop_ || Readable() > position; });
          workerSleeping_.store(false, std::memory_order_seq_cst);
          if (stop_) return;
          available = Readable();
        }
        // Only the part within the round that handed these over counts.
        workerIdle_ += Clock::now() - std::max(idleFrom, roundStart_);
      }
      for (; position < available; ++position) {
        // The operations were written on the other core: asked for a few
        // ahead, they are on their way while this one is drawn.
        if (available - position > kReadAhead) {
          __builtin_prefetch(&ring_[(position + kReadAhead) % kRingSize]);
        }
        Draw(ring_[position % kRingSize], 2 * position + 1, workerRows_, worker_);
        if (position % (kRingSize / 8) == 0) Progress(position);
      }
      Progress(position);
    }
  }

  // Worker thread: how far it may read. It keeps kLag operations behind the
  // published position until the program's thread waits for it: reading
  // right up to where that thread writes, this core (and its prefetching)
  // would pull the lines being written across, and each write would then
  // have to take its line back.
  std::uint64_t Readable() const {
    const std::uint64_t available = published_.load(std::memory_order_seq_cst);
    if (draining_.load(std::memory_order_seq_cst)) return available;
    return available > kLag ? available - kLag : 0;
  }

  // Worker thread: `position` drawn; wakes the program's thread if it sleeps
  // waiting for room or for the end of the round.
  void Progress(std::uint64_t position) {
    done_.store(position, std::memory_order_seq_cst);
    if (mainSleeping_.load(std::memory_order_seq_cst)) {
      std::lock_guard lock(mutex_);
      workDone_.notify_one();
    }
  }

  // Whether the operation's rows (those between its points' rows: clipping
  // never moves a point off them) meet `rows`; an operation that does not
  // draws nothing there, so the test spares the drawing's own set-up.
  bool MayTouch(const Operation& op, const RowShare& rows) const {
    std::int64_t low = 0, high = 0;
    if (const auto* line = std::get_if<DeferredLine>(&op)) {
      low = std::min(line->ends[1], line->ends[4]);
      high = std::max(line->ends[1], line->ends[4]);
    } else {
      const auto& corners = std::get<DeferredTriangle>(op).corners;
      low = std::min({corners[0].y, corners[1].y, corners[2].y});
      high = std::max({corners[0].y, corners[1].y, corners[2].y});
    }
    return rows.Any(low + target_.viewTop, high + target_.viewTop);
  }

  // The rows of one side of the split of an operation, traced in `side`.
  void Draw(const Operation& op, std::uint64_t position, const RowShare& rows, SideTrace& side) {
    ScreenTrace& trace = side.trace;
    const bool hadPen = trace.penSet;
    trace.penSet = false;
    if (const auto* line = std::get_if<DeferredLine>(&op)) {
      DrawDepthLine(target_, trace, *line, rows);
    } else {
      const auto& t = std::get<DeferredTriangle>(op);
      DrawTriangleSpans(target_, trace, t.pixel, t.maxY, t.corners, rows);
    }
    if (trace.penSet) {
      side.lastPenOperation = position;
    } else {
      trace.penSet = hadPen;
    }
  }

  // The next round's split: this thread takes more rows when it waited for
  // the worker longer than the worker waited for it, fewer in the opposite
  // case. Where the split lies changes nothing in the picture, only how the
  // work is shared.
  void Rebalance(Clock::time_point finishing) {
    const Clock::time_point end = Clock::now();
    const auto round = end - roundStart_;
    const auto mainIdle = mainIdle_ + (end - finishing);
    if (pinnedBands_ >= 0 || round <= Clock::duration::zero()) return;
    // The difference of the two waits as a share of the round, half of it
    // turned into bands: a few rounds bring the share near the balance, a
    // difference under 2 % leaves it where it is.
    const double difference = std::chrono::duration<double>(mainIdle - workerIdle_).count() /
                              std::chrono::duration<double>(round).count();
    if (difference > 0.02 || difference < -0.02) {
      const int step = static_cast<int>(std::lround(difference * RowShare::kBands / 2));
      mainBands_ += step != 0 ? step : (difference > 0 ? 1 : -1);
    }
    mainBands_ = std::clamp(mainBands_, 0, RowShare::kBands);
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
  alignas(64) std::atomic<bool> draining_{false};
  // Program's thread.
  alignas(64) std::uint64_t written_ = 0;
  std::uint64_t seenDone_ = 0;
  std::uint64_t penSetAt_ = 0;
  SideTrace main_{};
  Clock::duration mainIdle_{};
  int mainBands_ = RowShare::kBands / 4;  // of every kBands bands of rows
  int pinnedBands_ = -1;
  // Set by the program's thread at the start of a round, then only read.
  alignas(64) DrawTarget target_{};
  RowShare mainRows_{}, workerRows_{};
  Clock::time_point roundStart_{};
  // Worker's until the round is finished.
  alignas(64) SideTrace worker_{};
  Clock::duration workerIdle_{};
};

Worker& TheWorker() {
  // The raster state first: statics are destroyed in the reverse order, so
  // at exit its buffers outlive the worker, which may still be drawing.
  RasterNoWait();
  static Worker worker;
  return worker;
}

bool deferring = true;

template <class T, class Fill>
void Defer(Fill fill) {
  // Queued points come first: the worker draws over what they leave.
  DrawQueuedXorPoints();
  RasterState& s = RasterNoWait();
  Worker& worker = TheWorker();
  if (!detail::deferredPending) {
    worker.Begin(s);
    detail::deferredPending = true;
  }
  worker.Push<T>(fill);
}

}  // namespace

void DeferLine(int x1, int y1, std::int32_t z1, int x2, int y2, std::int32_t z2,
               std::uint32_t pixel, bool depthTest, std::int8_t style) {
  const auto fill = [&](DeferredLine& line) {
    line.ends = {x1, y1, z1, x2, y2, z2};
    line.pixel = pixel;
    line.depthTest = depthTest;
    line.style = style;
  };
  if (!deferring) {
    RasterState& s = Raster();
    DeferredLine line;
    fill(line);
    ScreenTrace trace;
    DrawDepthLine(TargetOf(s), trace, line);
    ApplyTrace(s, trace);
    return;
  }
  Defer<DeferredLine>(fill);
}

void DeferTriangle(DepthPoint a, DepthPoint b, DepthPoint c, std::uint32_t pixel, int maxY) {
  if (!deferring) {
    RasterState& s = Raster();
    ScreenTrace trace;
    DrawTriangleSpans(TargetOf(s), trace, pixel, maxY, {a, b, c});
    ApplyTrace(s, trace);
    return;
  }
  Defer<DeferredTriangle>([&](DeferredTriangle& triangle) {
    triangle.corners = {a, b, c};
    triangle.pixel = pixel;
    triangle.maxY = maxY;
  });
}

void NotePenSet() {
  if (detail::deferredPending) TheWorker().NotePenSet();
}

void SetDrawingShare(int mainBands) {
  FinishDeferredDrawing();
  TheWorker().Pin(std::clamp(mainBands, -1, RowShare::kBands));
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
  // Pending is either a queue of points or a worker round, never both.
  if (software::XorPointsQueued()) {
    software::DrawQueuedXorPoints();
    return;
  }
  detail::deferredPending = false;
  software::TheWorker().Finish(RasterNoWait());
}

}  // namespace platform
