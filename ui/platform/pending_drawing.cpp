// Pending drawing; see pending_drawing.h.
//
// Two batches take turns. The program's thread fills one; when it is full
// (or when Raster() needs everything drawn) the batch is handed to the
// worker under the mutex, the program's thread draws its own rows of it and
// then, before it refills the other batch, waits until the worker has drawn
// that one. The worker sleeps on the condition variable until a batch is
// handed over. The target (buffers, viewport, screen) is taken when the first
// operation of a round of pending drawing comes: everything that changes it
// goes through Raster(), which ends the round.
#include "ui/platform/pending_drawing.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "ui/platform/raster_state.h"

namespace platform::software {

namespace {

using Operation = std::variant<DepthLine, DepthTriangle>;

// Operations in a batch: handing one over wakes the other thread, which
// costs some microseconds; a batch of faces takes about a millisecond.
constexpr std::size_t kBatchSize = 2048;

struct Batch {
  std::vector<Operation> operations;
  std::uint64_t first = 0;  // place of its first operation in the round
};

// One thread's part of a round: what its drawing did to the screen side,
// and the place in the round of the last operation that drew with the pen.
struct Side {
  ScreenTrace trace;
  bool penDrawn = false;
  std::uint64_t penOperation = 0;
  std::uint32_t pen = 0;
};

void DrawOne(const DrawTarget& t, ScreenTrace& trace, const DepthLine& line, const RowShare& rows) {
  DrawDepthLine(t, trace, line, rows);
}

void DrawOne(const DrawTarget& t, ScreenTrace& trace, const DepthTriangle& triangle,
             const RowShare& rows) {
  DrawDepthTriangle(t, trace, triangle, rows);
}

// The batch's operations on `rows`, in order.
void DrawBatch(const DrawTarget& t, const Batch& batch, const RowShare& rows, Side& side) {
  for (std::size_t i = 0; i < batch.operations.size(); ++i) {
    side.trace.penSet = false;
    std::visit([&](const auto& op) { DrawOne(t, side.trace, op, rows); }, batch.operations[i]);
    if (side.trace.penSet) {
      side.penDrawn = true;
      side.penOperation = batch.first + i;
      side.pen = side.trace.pen;
    }
  }
}

class Worker {
 public:
  Worker() : thread_([this] { Run(); }) {}

  // Draws what was handed over, then ends the thread.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Add(const Operation& op) {
    if (!detail::drawingPending) Begin();
    Batch& batch = batches_[filling_];
    batch.operations.push_back(op);
    ++count_;
    if (batch.operations.size() == kBatchSize) HandOver();
  }

  void NotePen(std::uint32_t pixel) {
    penNoted_ = true;
    penNotedAt_ = count_;
    notedPen_ = pixel;
  }

  // Waits until every operation is drawn, then leaves the round's
  // screen-side results in the state.
  void Finish() {
    detail::drawingPending = false;
    if (!batches_[filling_].operations.empty()) HandOver();
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return drawn_ == handedOver_; });
    }
    RasterState& s = Raster();
    // The pen of the later operation that drew to the screen, unless the
    // program set the pen after it.
    const Side* last = nullptr;
    for (const Side* side : {&program_, &worker_}) {
      if (side->penDrawn && (last == nullptr || side->penOperation > last->penOperation)) {
        last = side;
      }
    }
    if (last != nullptr && (!penNoted_ || last->penOperation >= penNotedAt_)) {
      s.penPixel = last->pen;
    } else if (penNoted_) {
      s.penPixel = notedPen_;
    }
    for (const Side* side : {&program_, &worker_}) {
      const ScreenTrace& t = side->trace;
      if (t.Changed()) s.screen.MarkDirty(t.left, t.top, t.right, t.bottom);
    }
  }

 private:
  // Program's thread: a round begins with the target the state has now.
  void Begin() {
    target_ = TargetOf(Raster());
    program_ = Side{};
    worker_ = Side{};
    count_ = 0;
    penNoted_ = false;
    batches_[filling_].first = 0;
    detail::drawingPending = true;
  }

  // Program's thread: the filled batch to the worker, this thread's rows of
  // it drawn, and the other batch emptied once the worker is done with it.
  void HandOver() {
    {
      std::lock_guard lock(mutex_);
      ++handedOver_;
    }
    wake_.notify_all();
    DrawBatch(target_, batches_[filling_], RowShare(true), program_);
    filling_ ^= 1;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return drawn_ + 1 >= handedOver_; });
    }
    batches_[filling_].operations.clear();
    batches_[filling_].first = count_;
  }

  // Worker thread: batch k is batches_[k % 2].
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || drawn_ < handedOver_; });
      if (drawn_ == handedOver_) return;
      const Batch& batch = batches_[drawn_ % 2];
      lock.unlock();
      DrawBatch(target_, batch, RowShare(false), worker_);
      lock.lock();
      ++drawn_;
      wake_.notify_all();
    }
  }

  // The program's thread writes these only while the worker has nothing
  // handed over (and the batch it fills); the worker reads the target and
  // the handed-over batch and writes worker_ until it counts the batch drawn.
  std::array<Batch, 2> batches_{};
  std::size_t filling_ = 0;
  DrawTarget target_{};
  Side program_{}, worker_{};
  std::uint64_t count_ = 0;  // operations added this round
  bool penNoted_ = false;
  std::uint64_t penNotedAt_ = 0;
  std::uint32_t notedPen_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;  // either thread waiting for the other
  std::uint64_t handedOver_ = 0;  // batches, counted under the mutex
  std::uint64_t drawn_ = 0;
  bool stop_ = false;
  std::thread thread_;  // last: started once the rest is built
};

// Chosen once at start (command line, environment) and left by the program's
// reset: the pixels are the same on one thread or two.
bool secondThread = std::thread::hardware_concurrency() > 1;

Worker& TheWorker() {
  // A resource, made on first use. The raster state first: statics are
  // destroyed in the reverse order, so at exit its buffers outlive the
  // worker, which may still be drawing.
  static Worker& worker = []() -> Worker& {
    Raster();
    static Worker made;
    return made;
  }();
  return worker;
}

template <class Op>
void DrawOrAdd(const Op& op) {
  if (secondThread) {
    TheWorker().Add(op);
    return;
  }
  RasterState& s = Raster();
  ScreenTrace trace;
  DrawOne(TargetOf(s), trace, op, RowShare());
  ApplyTrace(s, trace);
}

}  // namespace

void DrawWhenDue(const DepthLine& line) { DrawOrAdd(line); }
void DrawWhenDue(const DepthTriangle& triangle) { DrawOrAdd(triangle); }

void SetScreenPen(std::uint32_t pixel) {
  if (detail::drawingPending) {
    TheWorker().NotePen(pixel);
  } else {
    Raster().penPixel = pixel;
  }
}

}  // namespace platform::software

namespace platform {

void FinishPendingDrawing() {
  if (detail::drawingPending) software::TheWorker().Finish();
}

void SetSecondDrawingThread(bool on) {
  FinishPendingDrawing();
  software::secondThread = on;
}

}  // namespace platform
