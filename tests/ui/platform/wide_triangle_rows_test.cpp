// Triangles drawn eight rows at a time must leave exactly what drawing them
// row by row leaves: buffers, screen, pen and changed box, for every shape
// of triangle, depth range, viewport and draw-through setting.
#include <gtest/gtest.h>

#include <cstdint>

#include "headless_fixture.h"
#include "ui/platform/deferred_drawing.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/wide_triangle_rows.h"

namespace platform::testing {
namespace {

class WideTriangleRowsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    if (!software::WideTriangleRowsAvailable()) {
      GTEST_SKIP() << "this machine has no 512-bit vector instructions";
    }
    HeadlessTest::SetUp();
  }
  void TearDown() override {
    software::SetWideTriangleRows(true);
    software::SetDeferredDrawing(true);
  }

  // `count` random triangles of every kind between colour, draw-through and
  // viewport changes on a `width` × `height` client; the viewport's left
  // edge is sometimes moved to `farLeft`, left of the client.
  RasterSnapshot Draw(bool wide, std::uint32_t seed, int count, int width, int height,
                      int farLeft) {
    BindHeadlessDevice(width, height);
    ResetRasterState(width, height);
    InitDevice();
    ResetFrameBuffer();
    software::SetDeferredDrawing(false);
    software::SetWideTriangleRows(wide);
    Raster().FrameBufferOn = 1;
    const auto next = [&](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    const auto x = [&] { return next(width + 40) - 20; };
    const auto y = [&] { return next(height + 40) - 20; };
    const auto z = [&]() -> std::int32_t {
      switch (next(5)) {
        case 0:  // the whole 32-bit range: steep slopes and depths past its ends
          return next(2) == 0 ? INT32_MAX - next(50) : INT32_MIN + 1 + next(50);
        case 1:
          return next(2'000'000'000) - 1'000'000'000;
        default:
          return next(400);
      }
    };
    const auto near = [&](const DepthPoint& p, int by) {
      return DepthPoint{p.x + next(2 * by + 1) - by, p.y + next(2 * by + 1) - by, z()};
    };
    for (int i = 0; i < count; ++i) {
      const int what = next(100);
      if (what < 70) {
        const DepthPoint a{x(), y(), z()};
        switch (next(6)) {
          case 0: {  // a sliver along a long edge
            const DepthPoint b{x(), y(), z()};
            FillTriangleZ(a, b, near(b, 2));
            break;
          }
          case 1:  // a few pixels, one-pixel spans among them
            FillTriangleZ(a, near(a, 2), near(a, 2));
            break;
          case 2: {  // two corners on one row
            const DepthPoint b{x(), a.y, z()};
            FillTriangleZ(a, b, {x(), y(), z()});
            break;
          }
          case 3: {  // far outside the client: clipped rows and columns
            const int reach = 100'000 - farLeft;
            FillTriangleZ(a, {next(2 * reach) - reach, next(200'000) - 100'000, z()},
                          {x(), y(), z()});
            break;
          }
          default:
            FillTriangleZ(a, {x(), y(), z()}, {x(), y(), z()});
        }
      } else if (what < 85) {
        SetColor(next(16));
      } else if (what < 92) {
        SetDrawThrough(next(2));
      } else {
        const int left = next(4) == 0 ? farLeft : next(20) - 5;
        const int top = next(20) - 5;
        SetViewPort(left, top, next(width + 10), top + 4 + next(height));
      }
    }
    return TakeRasterSnapshot();
  }
};

TEST_F(WideTriangleRowsTest, DrawsWhatRowByRowDrawingDraws) {
  struct Scene {
    std::uint32_t seed;
    int count, width, height, farLeft;
  };
  // In the last scenes the viewport reaches far left of the client, so spans
  // pass the reciprocal's exact range and keep the division.
  for (const Scene& c : {Scene{1u, 60, kWidth, kHeight, -30}, Scene{2u, 3000, kWidth, kHeight, -30},
                         Scene{3u, 3000, 300, 200, -500}, Scene{4u, 400, 90, 30, -70'000},
                         Scene{5u, 2000, 90, 30, -3'000'000}}) {
    const RasterSnapshot rows = Draw(false, c.seed, c.count, c.width, c.height, c.farLeft);
    const RasterSnapshot wide = Draw(true, c.seed, c.count, c.width, c.height, c.farLeft);
    EXPECT_TRUE(wide == rows) << "seed " << c.seed;
    EXPECT_NE(std::count(rows.colour.begin(), rows.colour.end(), 0u),
              static_cast<long>(rows.colour.size()))
        << "seed " << c.seed;
  }
}

TEST_F(WideTriangleRowsTest, FewTrianglesLeaveTheSamePenAndChangedBox) {
  // After a scene of thousands the pen and the changed box say little; after
  // a few triangles they show each one's screen side.
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    const int count = 1 + static_cast<int>(seed % 4);
    const RasterSnapshot rows = Draw(false, seed, count, 90, 30, -30);
    const RasterSnapshot wide = Draw(true, seed, count, 90, 30, -30);
    ASSERT_TRUE(wide == rows) << "seed " << seed;
  }
}

}  // namespace
}  // namespace platform::testing
