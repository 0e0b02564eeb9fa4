// The placement markers drawn with the cursor: a typed opening's outline
// where its anchor puts it, the corner rectangle from the base point, and a
// second drawing erasing the first.
#include "model/menus/placement_marker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphics/cursor_input.h"
#include "graphics/cursor_shape.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "model/menus/plan_fixture.h"
#include "ui/platform/raster_device.h"

namespace {

using kelmira::test_support::PlanTest;

class PlacementMarkerTest : public PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    // Clipping is set to the window before any drawing, so the marker's lines land inside the
    // viewport that the pixel checks read.
    graphics::ClipToWindow();
    graphics::TheCursorState().active = true;
  }
  void TearDown() override {
    graphics::TheCursorState().active = false;
    PlanTest::TearDown();
  }

  // The colour buffer, which exclusive-or drawing works on.
  static std::vector<std::uint32_t> Colours() {
    const auto& pixels = platform::Raster().ColorBuffer;
    return {pixels.begin(), pixels.end()};
  }

  // A copy of the screen pixels, taken before the marker is drawn so that InkAlong has something
  // to compare against.
  static std::vector<std::uint32_t> Screen() {
    const auto& pixels = platform::Raster().screen.pixels;
    return {pixels.begin(), pixels.end()};
  }

  // Pixels changed from `before` within 2 pixels of the plan segment from
  // (x1, y1) to (x2, y2), its ends left out.
  static int InkAlong(const std::vector<std::uint32_t>& before, float x1, float y1, float x2,
                      float y2) {
    const graphics::Viewport& w = graphics::TheViewState().viewport;
    // Only the stretch from 0.2 to 0.8 along the segment is sampled, so corners shared with other
    // edges don't count; for a left edge from y 205 to 245 that is y 213 to 237.
    const graphics::Pixel3 a =
        graphics::LocalToPixel(x1 + (x2 - x1) * 0.2f, y1 + (y2 - y1) * 0.2f, 0);
    const graphics::Pixel3 b =
        graphics::LocalToPixel(x1 + (x2 - x1) * 0.8f, y1 + (y2 - y1) * 0.8f, 0);
    // LocalToPixel gives viewport pixels, and adding the viewport's left or top plus its inset
    // moves them into screen-buffer coordinates.
    const int ox = w.left + w.inset;
    const int oy = w.top + w.inset;
    const auto& now = platform::Raster().screen.pixels;
    const int width = platform::Raster().screen.width;
    int changed = 0;
    // The box around the sampled stretch is widened by 2 pixels on each side, to allow for how the
    // drawn line is rounded.
    for (int y = std::min(a.y, b.y) + oy - 2; y <= std::max(a.y, b.y) + oy + 2; ++y) {
      for (int x = std::min(a.x, b.x) + ox - 2; x <= std::max(a.x, b.x) + ox + 2; ++x) {
        const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x);
        changed += now[i] != before[i] ? 1 : 0;
      }
    }
    return changed;
  }
};

TEST_F(PlacementMarkerTest, OutlineStandsOnTheCursorAtItsAnchor) {
  struct Case {
    int anchor;
    float left;  // the outline's left edge for the cursor at x 300
  };
  // With width 100 and the cursor at x 300, anchor 0 gives a left edge of 250, centring the
  // outline on the cursor; anchor -1 gives 200, putting its right edge on the cursor.
  for (const Case& c : {Case{0, 250.0f}, Case{-1, 200.0f}}) {
    SCOPED_TRACE(c.anchor);
    const std::vector<std::uint32_t> before = Screen();
    const std::vector<std::uint32_t> colours = Colours();
    model::ScopedPlacementMarker scoped;
    model::PlacementMarker& m = model::ThePlacementMarker();
    m = {.shape = model::MarkerShape::kOutline,
         .width = 100.0f,
         .height = 50.0f,
         .anchor = c.anchor};
    graphics::CursorShape(300.0f, 200.0f, 0.0f);
    // The edges are checked between y 205 and 245, because the outline runs from the cursor's y
    // 200 up to 250, its height being 50.
    EXPECT_GT(InkAlong(before, c.left, 205.0f, c.left, 245.0f), 0);                    // left edge
    EXPECT_GT(InkAlong(before, c.left + 100.0f, 205.0f, c.left + 100.0f, 245.0f), 0);  // right
    EXPECT_GT(InkAlong(before, c.left + 10.0f, 250.0f, c.left + 40.0f, 250.0f), 0);    // top
    EXPECT_EQ(InkAlong(before, c.left - 40.0f, 205.0f, c.left - 40.0f, 245.0f),
              0);  // nothing beside
    // Drawing the same marker at the same point again must undo the first drawing by exclusive-or,
    // so it is the colour buffer, not the screen, that must match.
    graphics::CursorShape(300.0f, 200.0f, 0.0f);
    EXPECT_TRUE(Colours() == colours);
  }
}

TEST_F(PlacementMarkerTest, CornersSpanFromTheBasePointToTheCursor) {
  const std::vector<std::uint32_t> before = Screen();
  const std::vector<std::uint32_t> colours = Colours();
  model::ScopedPlacementMarker scoped;
  model::ThePlacementMarker() = {.shape = model::MarkerShape::kCorners,
                                 .basePoint = {100.0f, 100.0f, 0.0f}};
  graphics::CursorShape(400.0f, 300.0f, 0.0f);
  // Both checked sides start at the base point (100, 100): along x 100 up toward the cursor's y
  // 300, and along y 100 toward its x 400.
  EXPECT_GT(InkAlong(before, 100.0f, 120.0f, 100.0f, 280.0f), 0);
  EXPECT_GT(InkAlong(before, 120.0f, 100.0f, 380.0f, 100.0f), 0);
  graphics::CursorShape(400.0f, 300.0f, 0.0f);
  EXPECT_TRUE(Colours() == colours);
}

}  // namespace
