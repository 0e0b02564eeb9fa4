// Depth-tested lines and triangles drawn by two threads, each its own rows,
// while the program goes on must leave exactly what drawing each at once on
// one thread leaves: buffers, screen, the pen the screen side is left with
// and the changed box, whatever else the program does between them.
#include "ui/platform/pending_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless_fixture.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"

namespace platform::testing {
namespace {

struct Result {
  RasterSnapshot drawn;
  std::vector<std::uint32_t> penSeen;  // the pen each screen-only line drew with

  bool operator==(const Result& o) const { return drawn == o.drawn && penSeen == o.penSeen; }
};

class PendingDrawingTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SetSecondDrawingThread(true);
  }
  void TearDown() override { SetSecondDrawingThread(true); }

  // A random scene of `count` operations: mostly triangles and depth-tested
  // lines reaching past the screen, between colour changes (colour 0 among
  // them), line styles, draw-through switches, viewport changes, exclusive-or
  // lines and runs of exclusive-or points (with or without the state read
  // after each), single spans and screen-only lines that draw with the
  // current pen.
  Result Draw(bool twoThreads, std::uint32_t seed, int count, int height = kHeight,
              bool pointsAtOnce = false) {
    SetUp();
    BindHeadlessDevice(kWidth, height);
    ResetRasterState(kWidth, height);
    InitDevice();
    ResetFrameBuffer();
    SetSecondDrawingThread(twoThreads);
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
        // Single points over pending faces, the state read between them or not.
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

TEST_F(PendingDrawingTest, TwoThreadsDrawWhatOneThreadDraws) {
  // Short scenes end within the first batch, the long ones after many
  // batches handed over; the tall screens have many bands of rows for each
  // thread.
  struct Scene {
    std::uint32_t seed;
    int count, height;
  };
  for (const Scene& c : {Scene{1u, 40, kHeight}, Scene{2u, 300, kHeight}, Scene{3u, 2000, kHeight},
                         Scene{4u, 40000, kHeight}, Scene{5u, 3000, 700}, Scene{6u, 20000, 700}}) {
    const Result oneThread = Draw(false, c.seed, c.count, c.height);
    const Result twoThreads = Draw(true, c.seed, c.count, c.height);
    EXPECT_TRUE(twoThreads == oneThread) << "seed " << c.seed;
    // The scene really drew something.
    EXPECT_NE(std::count(oneThread.drawn.colour.begin(), oneThread.drawn.colour.end(), 0u),
              static_cast<long>(oneThread.drawn.colour.size()))
        << "seed " << c.seed;
  }
}

TEST_F(PendingDrawingTest, ExclusiveOrPointsOverPendingFacesComeAfterThem) {
  // Runs of points over pending faces, before colour changes, faces, lines
  // and screen-only lines, with or without the state read after each point.
  for (const std::uint32_t seed : {7u, 8u, 9u}) {
    const Result atOnce = Draw(true, seed, 3000, kHeight, true);
    EXPECT_TRUE(Draw(true, seed, 3000) == atOnce) << "seed " << seed;
    EXPECT_TRUE(Draw(false, seed, 3000) == atOnce) << "seed " << seed;
  }
}

TEST_F(PendingDrawingTest, PenSetAfterPendingDrawingIsTheOneLeft) {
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
