// Drawing colours and hue families, face shading, and triangles and
// quadrilaterals outlined or filled on the screen; a reviewed picture of
// shaded faces.
#include "graphics/primitives.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "graphics/pens.h"
#include "graphics/shading.h"
#include "graphics/view_state.h"
#include "support/reference_image.h"
#include "tests/graphics/kernel_fixture.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"

namespace {

using graphics::Point3;
using kelmira::test_support::KernelTest;

class Primitives : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    WholeClientWindow();
    PlanView();
  }
  static int Cx(int x) { return 2 + View().originX + x; }
  static int Cy(int y) { return 2 + View().originY - y; }
  static std::uint32_t At(int x, int y) { return Buffer(Cx(x), Cy(y)); }
  static void Fill(int mode) { graphics::TheDrawingSettings().fillMode = mode; }

  static inline std::vector<Point3> pen;
  static void RecordMove(float x, float y, float z) { pen.push_back({x, y, z}); }
  static void RecordLine(float x, float y, float z) { pen.push_back({x, y, z}); }
};

TEST_F(Primitives, DrawingColoursChooseTheirHueFamily) {
  const int families[17] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 1, 2, 3, 4, 5, 6, 7, 0};
  for (int c = 0; c <= 16; ++c) {
    graphics::SetDrawColor(c);
    EXPECT_EQ(graphics::TheDrawingSettings().hueFamily, families[c]) << c;
    EXPECT_EQ(platform::GetColor(), c) << c;
  }
  graphics::SetDrawColor(300);
  EXPECT_EQ(graphics::TheDrawingSettings().hueFamily, 0);
}

TEST_F(Primitives, ShadeColourFollowsTheLawAndTheViewAndLightsBackFacesAlike) {
  graphics::SetDrawColor(3);
  const graphics::Vec3 n{0, 0.8, 0.6};  // I = 0.3·0.8 + 0.9·0.6 = 0.78
  const graphics::Vec3 back{0, -0.8, -0.6};
  const int expected[3] = {39, 30, 19};  // round(50·0.78), round(50·0.6084), round(50·0.3702)
  for (int law = 0; law <= 2; ++law) {
    graphics::TheDrawingSettings().shadingLaw = law;
    EXPECT_EQ(graphics::ShadeColour(n), 3 * 64 + expected[law] + 27) << law;
    EXPECT_EQ(graphics::ShadeColour(back), 3 * 64 + expected[law] + 27) << law;
  }
  graphics::TheDrawingSettings().shadingLaw = 0;
  // Seen first in the plan view (I = −0.3), then in another view: the shade
  // follows the view the face is drawn in.
  EXPECT_EQ(graphics::ShadeColour({0, -1, 0}), 3 * 64 + 15 + 27);
  graphics::LoadStandardView(3);  // depth axis −Y: a face towards −Y faces the viewer
  graphics::ApplyViewMatrix();
  EXPECT_EQ(graphics::ShadeColour({0, -1, 0}), 3 * 64 + 45 + 27);
  graphics::SetDrawColor(8);
  EXPECT_EQ(graphics::ShadeColour({0, -1, 0}), 7 * 64 + 45 + 27);
  graphics::SetDrawColor(0);
  EXPECT_EQ(graphics::ShadeColour({0, -1, 0}), 0);
}

TEST_F(Primitives, OutlinesAreShrunkTowardsTheCentroid) {
  graphics::WorldMoveTo = RecordMove;
  graphics::WorldLineTo = RecordLine;
  Fill(0);
  pen.clear();
  graphics::DrawTriangle({0, 0, 0}, {30, 0, 0}, {0, 30, 3});
  ASSERT_EQ(pen.size(), 4u);  // move, three lines back to the start
  EXPECT_FLOAT_EQ(pen[0].x, 1.0f);
  EXPECT_FLOAT_EQ(pen[0].y, 1.0f);
  EXPECT_FLOAT_EQ(pen[0].z, 0.1f);
  EXPECT_FLOAT_EQ(pen[1].x, 28.0f);
  EXPECT_FLOAT_EQ(pen[2].y, 28.0f);
  EXPECT_FLOAT_EQ(pen[2].z, 2.8f);
  EXPECT_FLOAT_EQ(pen[3].x, pen[0].x);
  pen.clear();
  graphics::DrawQuad({0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0});
  ASSERT_EQ(pen.size(), 5u);
  EXPECT_FLOAT_EQ(pen[0].x, 2.0f);
  EXPECT_FLOAT_EQ(pen[2].x, 38.0f);
  EXPECT_FLOAT_EQ(pen[2].y, 38.0f);
}

TEST_F(Primitives, FilledTrianglesCoverTheirInteriorInTheirShade) {
  Fill(1);
  graphics::SetDrawColor(3);
  graphics::DrawTriangle({-40, -30, 0}, {40, -30, 0}, {-40, 30, 0});
  const std::uint32_t shade = PaletteValue(3 * 64 + 45 + 27);  // normal +Z: I = 0.9
  EXPECT_EQ(At(-39, -29), shade);
  EXPECT_EQ(At(-10, 0), shade);
  EXPECT_EQ(At(-40, 30), shade);  // the top vertex row
  EXPECT_EQ(At(20, 20), PaletteValue(0));
  EXPECT_EQ(At(41, -30), PaletteValue(0));
}

TEST_F(Primitives, TheNearerFaceWinsWhateverTheOrder) {
  Fill(1);
  graphics::SetDrawColor(4);
  graphics::DrawTriangle({-30, -30, 10}, {30, -30, 10}, {0, 30, 10});
  graphics::SetDrawColor(6);
  graphics::DrawTriangle({-30, 30, 0}, {30, 30, 0}, {0, -30, 0});
  EXPECT_EQ(At(0, 0), PaletteValue(4 * 64 + 45 + 27));
  EXPECT_EQ(At(20, 28), PaletteValue(6 * 64 + 45 + 27));  // outside the nearer one
}

TEST_F(Primitives, QuadrilateralsSplitAlongTheShorterDiagonal) {
  Fill(1);
  graphics::SetDrawColor(5);
  // Concave at p3: only the split through p3 keeps the notch empty.
  graphics::DrawQuad({0, 0, 0}, {40, 0, 0}, {10, 10, 0}, {0, 40, 0});
  const std::uint32_t shade = PaletteValue(5 * 64 + 45 + 27);
  EXPECT_EQ(At(3, 1), shade);
  EXPECT_EQ(At(1, 20), shade);
  EXPECT_EQ(At(16, 16), PaletteValue(0));
}

TEST_F(Primitives, FacesWithoutAreaOrOffTheScreenDrawNothing) {
  Fill(1);
  graphics::SetDrawColor(2);
  auto drawn = [] {
    int n = 0;
    for (int x = -60; x <= 60; ++x) n += At(x, x / 2) != PaletteValue(0);
    return n;
  };
  graphics::DrawTriangle({-50, -25, 0}, {0, 0, 0}, {50, 25, 0});
  graphics::DrawTriangle({0, 1000, 0}, {10, 1000, 0}, {0, 1010, 0});
  EXPECT_EQ(drawn(), 0);
  // Coordinates far beyond the pixel range still cover the window, quickly.
  graphics::DrawTriangle({-1e12f, -1e12f, 0}, {1e12f, -1e12f, 0}, {0, 1e12f, 0});
  EXPECT_EQ(drawn(), 121);
  EXPECT_EQ(At(5, 5), PaletteValue(2 * 64 + 45 + 27));
}

// Scanlines of a triangle as the fill rule states them: rows from the top
// vertex to the middle one and on to the bottom, clipped to the screen rows,
// x and depth on each edge va + (y − ya)·(vb − va) / h with h at least 1.
void FillByTheRule(std::array<graphics::Pixel3, 3> v) {
  const int maxY = platform::GetMaxY();
  if (v[0].y < 0 && v[1].y < 0 && v[2].y < 0) return;
  if (v[0].y > maxY && v[1].y > maxY && v[2].y > maxY) return;
  std::sort(v.begin(), v.end(), [](const auto& p, const auto& q) { return p.y < q.y; });
  const auto on = [](std::int64_t va, std::int64_t vb, std::int64_t ya, std::int64_t yb, int y) {
    const std::int64_t h = yb == ya ? 1 : yb - ya;
    return va + (y - ya) * (vb - va) / h;
  };
  const auto span = [&](int y, const graphics::Pixel3& p, const graphics::Pixel3& q) {
    platform::HSpanZ(static_cast<int>(on(p.x, q.x, p.y, q.y, y)), y,
                     static_cast<std::int32_t>(on(p.z, q.z, p.y, q.y, y)),
                     static_cast<int>(on(v[0].x, v[2].x, v[0].y, v[2].y, y)), y,
                     static_cast<std::int32_t>(on(v[0].z, v[2].z, v[0].y, v[2].y, y)));
  };
  for (int y = std::max(v[0].y, 0); y <= std::min(v[1].y, maxY); ++y) span(y, v[0], v[1]);
  for (int y = std::max(v[1].y + 1, 0); y <= std::min(v[2].y, maxY); ++y) span(y, v[1], v[2]);
}

using Triangle = std::array<Point3, 3>;
using Buffers = std::pair<std::vector<std::uint32_t>, std::vector<std::int32_t>>;

// Colour and depth buffers after drawing the triangles in turn, in colours
// 1 … 15 unshaded, through DrawTriangle or by the rule's scanlines.
Buffers DrawAll(const std::vector<Triangle>& triangles, bool byRule) {
  platform::ResetFrameBuffer();
  int colour = 1;
  for (const Triangle& tri : triangles) {
    platform::SetColor(colour = colour % 15 + 1);
    if (byRule) {
      FillByTheRule({graphics::WorldToPixel(tri[0].x, tri[0].y, tri[0].z),
                     graphics::WorldToPixel(tri[1].x, tri[1].y, tri[1].z),
                     graphics::WorldToPixel(tri[2].x, tri[2].y, tri[2].z)});
    } else {
      graphics::DrawTriangle(tri[0], tri[1], tri[2]);
    }
  }
  // Read through Raster() after the drawing, which waits for all of it.
  const platform::RasterState& s = platform::Raster();
  const std::size_t pixels = static_cast<std::size_t>(s.width) * s.height;
  return {std::vector<std::uint32_t>(s.ColorBuffer.data(), s.ColorBuffer.data() + pixels),
          std::vector<std::int32_t>(s.DepthBuffer.data(), s.DepthBuffer.data() + pixels)};
}

class RandomTriangles {
 public:
  explicit RandomTriangles(std::uint32_t seed) : seed_(seed) {}
  int Next(int range) {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>((seed_ >> 8) % static_cast<std::uint32_t>(range));
  }
  // Corners within ±reach / 2 across, depths within `low` … `low` + `depth`.
  Triangle Make(int reach, int low, int depth) {
    Triangle tri;
    for (Point3& p : tri) {
      p = {static_cast<float>(Next(reach) - reach / 2), static_cast<float>(Next(reach) - reach / 2),
           static_cast<float>(low + Next(depth))};
    }
    return tri;
  }

 private:
  std::uint32_t seed_;
};

TEST_F(Primitives, RandomTrianglesFillExactlyTheRulesScanlines) {
  // Triangles reaching past every screen edge, sloped in depth, each drawn
  // over the previous ones; colour and depth buffers must equal those of the
  // rule's scanlines drawn the same way.
  Fill(1);
  graphics::SetDrawColor(0);
  RandomTriangles random(4242);
  std::vector<Triangle> triangles;
  for (int t = 0; t < 400; ++t) {
    Triangle tri = random.Make(t % 4 == 0 ? 2000 : 300, -2000, 4000);
    if (t % 7 == 0) tri[1].y = tri[0].y;  // a flat top or bottom edge
    triangles.push_back(tri);
  }
  const Buffers actual = DrawAll(triangles, false);
  EXPECT_EQ(actual, DrawAll(triangles, true));
  int covered = 0;
  for (std::uint32_t p : actual.first) covered += p != PaletteValue(0);
  EXPECT_GT(covered, kWidth * kHeight / 2);
}

TEST_F(Primitives, UnshadedFacesUseTheCurrentColour) {
  Fill(1);
  graphics::SetDrawColor(0);
  platform::SetColor(9);  // family 0: no shading, the colour as it is
  graphics::DrawTriangle({0, 0, 0}, {20, 0, 0}, {0, 20, 0});
  EXPECT_EQ(At(2, 2), PaletteValue(9));
}

TEST_F(Primitives, ShadedFacesPicture) {
  Fill(1);
  graphics::LoadStandardView(8);
  graphics::ApplyViewMatrix();
  View().scaleX = View().scaleY = View().scaleZ = 0.5f;
  View().centreX = 20.0f;
  View().centreY = 15.0f;
  // A box of three visible faces in three hues and laws, and a tilted roof.
  const Point3 a{0, 0, 0}, b{40, 0, 0}, c{40, 30, 0};
  const Point3 e{0, 0, 25}, f{40, 0, 25}, g{40, 30, 25}, h{0, 30, 25};
  graphics::SetDrawColor(3);
  graphics::DrawQuad(a, b, f, e);  // front (−Y)
  graphics::TheDrawingSettings().shadingLaw = 1;
  graphics::SetDrawColor(6);
  graphics::DrawQuad(b, c, g, f);  // right (+X)
  graphics::TheDrawingSettings().shadingLaw = 2;
  graphics::SetDrawColor(4);
  graphics::DrawQuad(e, f, g, h);  // top
  graphics::TheDrawingSettings().shadingLaw = 0;
  graphics::SetDrawColor(5);
  graphics::DrawQuad({0, -5, 25}, {40, -5, 25}, {40, 15, 40}, {0, 15, 40});  // roof
  kelmira::test_support::RgbImage image;
  image.width = kWidth;
  image.height = kHeight;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) image.pixels.push_back(Buffer(x, y));
  }
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      image, std::string(KELMIRA_TEST_DATA) + "/graphics/fixtures/shaded_faces.png"));
}

}  // namespace
