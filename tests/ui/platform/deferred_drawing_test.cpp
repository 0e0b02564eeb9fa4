// Depth-tested lines and triangles drawn by the drawing worker must leave
// exactly what drawing each at once leaves: buffers, screen, the pen the
// screen side is left with and the changed box, whatever else the program
// does between them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless_fixture.h"
#include "ui/platform/deferred_drawing.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"

namespace platform::testing {
namespace {

struct Result {
  RasterSnapshot drawn;
  std::vector<std::uint32_t> penSeen;  // the pen each screen-only line drew with

  bool operator==(const Result& o) const { return drawn == o.drawn && penSeen == o.penSeen; }
};

class DeferredDrawingTest : public HeadlessTest {
 protected:
  void TearDown() override {
    software::SetDeferredDrawing(true);
    software::SetDrawingShare(-1);
  }

  // A random scene of `count` operations: mostly triangles and depth-tested
  // lines reaching past the screen, between colour changes (colour 0 among
  // them), line styles, draw-through switches, viewport changes, exclusive-or
  // lines and runs of exclusive-or points (each drawn at once or left
  // queued), single spans and screen-only lines that draw with the current
  // pen.
  Result Draw(bool deferred, std::uint32_t seed, int count, int height = kHeight,
              bool pointsAtOnce = false) {
    SetUp();
    BindHeadlessDevice(kWidth, height);
    ResetRasterState(kWidth, height);
    InitDevice();
    ResetFrameBuffer();
    software::SetDeferredDrawing(deferred);
    Raster().FrameBufferOn = 1;
    Result r;
    const auto next = [&](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    const auto x = [&] { return next(kWidth + 40) - 20; };
    const auto y = [&] { return next(height + 40) - 20; };
    const auto z = [&] { return next(4) == 0 ? next(2'000'000'000) - 1'000'000'000 : next(400); };
    for (int i = 0; i < count; ++i) {
      const int what = next(100);
      if (what < 45) {
        FillTriangleZ({x(), y(), z()}, {x(), y(), z()}, {x(), y(), z()});
      } else if (what < 75) {
        if (next(3) == 0) MoveTo3(x(), y(), z());
        LineTo3(x(), y(), z());
      } else if (what < 87) {
        SetColor(next(16));
      } else if (what < 90) {
        SetLineStyle(next(3) * 2 - (next(2) == 0 ? 0 : 1), 0, 1);
      } else if (what < 93) {
        SetDrawThrough(next(2));
      } else if (what < 95) {
        const int left = next(20) - 5, top = next(20) - 5;
        SetViewPort(left, top, left + 20 + next(kWidth), top + 10 + next(height));
      } else if (what < 97) {
        XorLine(x(), y(), x(), y());
      } else if (what < 98) {
        // Single points wait in a queue unless something needs the state.
        for (int k = next(40); k >= 0; --k) {
          const int px = x(), py = y();
          XorLine(px, py, px, py);
          if (pointsAtOnce) Raster();
        }
        if (next(2) == 0) SetColor(next(16));
      } else if (what < 99) {
        HSpanZ(x(), y(), z(), x(), 0, z());
      } else {
        ScreenLine(x(), y(), x(), y());
        r.penSeen.push_back(Raster().penPixel);
      }
    }
    r.drawn = TakeRasterSnapshot();
    return r;
  }
};

TEST_F(DeferredDrawingTest, WorkerDrawsWhatImmediateDrawingDraws) {
  // Short scenes end in every kind of state, the long one in a busy ring.
  for (const auto& [seed, count] : {std::pair{1u, 40}, {2u, 300}, {3u, 2000}, {4u, 40000}}) {
    const Result atOnce = Draw(false, seed, count);
    const Result deferred = Draw(true, seed, count);
    EXPECT_TRUE(deferred == atOnce) << "seed " << seed;
    // The scene really drew something.
    EXPECT_NE(std::count(atOnce.drawn.colour.begin(), atOnce.drawn.colour.end(), 0u),
              static_cast<long>(atOnce.drawn.colour.size()))
        << "seed " << seed;
  }
}

TEST_F(DeferredDrawingTest, QueuedPointsLeaveWhatPointsDrawnAtOnceLeave) {
  // Runs of points over pending faces, before colour changes, faces, lines
  // and screen-only lines: the queue is drawn in order, in time.
  for (const std::uint32_t seed : {7u, 8u, 9u}) {
    const Result atOnce = Draw(true, seed, 3000, kHeight, true);
    EXPECT_TRUE(Draw(true, seed, 3000) == atOnce) << "seed " << seed;
    EXPECT_TRUE(Draw(false, seed, 3000) == atOnce) << "seed " << seed;
  }
}

TEST_F(DeferredDrawingTest, PictureDoesNotDependOnHowTheRowsAreShared) {
  // A tall screen of many bands of rows: the program's thread drawing none,
  // one, a quarter, all but one or all of every 64 bands, and the share
  // following the load, all leave what drawing at once leaves.
  constexpr int kTall = 700;
  const Result atOnce = Draw(false, 5u, 3000, kTall);
  for (const int share : {0, 1, 16, 63, 64, -1}) {
    software::SetDrawingShare(share);
    EXPECT_TRUE(Draw(true, 5u, 3000, kTall) == atOnce) << "share " << share;
  }
}

TEST_F(DeferredDrawingTest, ProgramRunningFarAheadWaitsForRoomInTheRing) {
  // The worker drawing every row of a tall screen falls far behind a
  // program that only hands operations over: the ring fills, the program
  // waits for room again and again, and the picture is still the same.
  constexpr int kTall = 700;
  const Result atOnce = Draw(false, 6u, 200000, kTall);
  software::SetDrawingShare(0);
  EXPECT_TRUE(Draw(true, 6u, 200000, kTall) == atOnce);
}

TEST_F(DeferredDrawingTest, PenSetAfterPendingDrawingIsTheOneLeft) {
  // A triangle drawn through in colour 12, then colour 9 chosen while the
  // triangle may still be pending: the screen side is left with colour 9's
  // pen; the other order leaves colour 12's.
  SetColor(12);
  FillTriangleZ({0, 0, 10}, {40, 0, 10}, {0, 30, 10});
  SetColor(9);
  EXPECT_EQ(Raster().penPixel, Pixel(9));
  SetColor(9);
  SetColor(12);
  FillTriangleZ({0, 0, 20}, {40, 0, 20}, {0, 30, 20});
  EXPECT_EQ(Raster().penPixel, Pixel(12));
  EXPECT_EQ(Screen(5, 5), Pixel(12));
}

}  // namespace
}  // namespace platform::testing
