// Queued exclusive-or points; see xor_points.h.
#include "ui/platform/xor_points.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "ui/platform/raster_pixels.h"

namespace platform::software {

namespace {

struct QueuedPoint {
  std::int64_t slot = 0;    // colour buffer
  std::int64_t screen = 0;  // screen image, −1 outside it
  std::int32_t x = 0, y = 0;
  std::uint32_t pen = 0;
};

// A batch's worth: long enough that asking ahead pays, short enough to stay
// in the first-level cache.
constexpr std::size_t kQueueLength = 512;
// How many points ahead the memory is asked for.
constexpr std::size_t kAhead = 8;

std::array<QueuedPoint, kQueueLength> queue;
std::size_t queued = 0;

void Prefetch(const RasterState& s, const QueuedPoint& p) {
  __builtin_prefetch(s.ColorBuffer.data() + p.slot, 1);
  if (p.screen >= 0) __builtin_prefetch(s.screen.pixels.data() + p.screen, 1);
}

}  // namespace

void QueueXorPoint(RasterState& s, std::int64_t x, std::int64_t y) {
  // XorPixel's tests: a point it would pass over is not queued.
  if (!InViewport(s, x, y)) return;
  const std::int64_t slot = SlotOf(s, x, y);
  if (slot < 0) return;
  if (queued == kQueueLength) DrawQueuedXorPoints();
  const bool onScreen = x < s.screen.width && y < s.screen.height;  // x, y ≥ 0 as slots are
  queue[queued++] = {slot, onScreen ? y * s.screen.width + x : -1, static_cast<std::int32_t>(x),
                     static_cast<std::int32_t>(y), s.colorPixel};
  detail::deferredPending = true;
}

void DrawQueuedXorPoints() {
  if (queued == 0) return;
  RasterState& s = RasterNoWait();
  for (std::size_t i = 0; i < std::min(kAhead, queued); ++i) Prefetch(s, queue[i]);
  for (std::size_t i = 0; i < queued; ++i) {
    if (i + kAhead < queued) Prefetch(s, queue[i + kAhead]);
    // XorPixel's drawing, with the colour of the time the point was queued.
    const QueuedPoint& p = queue[i];
    XorSlot(s, p.slot, p.x, p.y, p.pen);
  }
  queued = 0;
  // Points are queued only with no worker round open, and a round opens only
  // once the queue is drawn: nothing else is pending now.
  detail::deferredPending = false;
}

bool XorPointsQueued() { return queued != 0; }

}  // namespace platform::software
