// The working plane's grid; see grid.h.
#include "graphics/grid.h"

#include <cmath>

#include "graphics/geometry.h"
#include "graphics/platform_keys.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/working_plane.h"
#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

// Beyond this the point under the centre is useless as a reference.
constexpr double kFarAway = 100000.0;

// Local coordinates of the plane point that the view shows at its centre,
// from lx·E1 + ly·E2 = centre − O in view X and Y.
void PlanePointAtCentre(double& lx, double& ly) {
  // Cramer's rule solves the 2×2 system. A zero determinant, which happens when the plane is seen
  // edge-on, leaves the answer (0, 0).
  const ViewState& v = TheViewState();
  const WorkingPlane& plane = v.workingPlane;
  const Matrix3& m = v.projection;
  const Vec3 origin = ToVec3(plane.origin);
  const double e1x = Dot(m[0], plane.e1);
  const double e1y = Dot(m[1], plane.e1);
  const double e2x = Dot(m[0], plane.e2);
  const double e2y = Dot(m[1], plane.e2);
  const double rx = v.centreX - Dot(m[0], origin);
  const double ry = v.centreY - Dot(m[1], origin);
  const double det = e1x * e2y - e2x * e1y;
  lx = 0.0;
  ly = 0.0;
  if (det == 0.0) return;
  lx = (rx * e2y - e2x * ry) / det;
  ly = (e1x * ry - rx * e1y) / det;
  // Each coordinate beyond kFarAway is replaced by 0 on its own, pulling the reference node to the
  // plane origin along that axis.
  if (std::fabs(lx) > kFarAway) lx = 0.0;
  if (std::fabs(ly) > kFarAway) ly = 0.0;
}

void DotAt(float lx, float ly) {
  const Pixel3 p = LocalToPixel(lx, ly, 0.0f);
  // A line of zero length toggles a single pixel.
  platform::XorLine(p.x, p.y, p.x, p.y);
}

void CrossAt(float lx, float ly) {
  const Pixel3 p = LocalToPixel(lx, ly, 0.0f);
  platform::XorLine(p.x - 1, p.y, p.x + 1, p.y);
  platform::XorLine(p.x, p.y - 1, p.x, p.y + 1);
}

// Nodes (base + i·spacing·step) for |i| <= ni, |j| <= nj, column by column.
// False when a waiting key stopped the drawing.
template <typename Mark>
bool DrawNodes(const GridLayout& g, int ni, int nj, int spacing, Mark mark) {
  const GridSettings& grid = TheViewControl().grid;
  // With spacing 4 only every fourth node is visited, which lands on the cross nodes around the
  // base.
  const float sx = static_cast<float>(spacing) * grid.stepX;
  const float sy = static_cast<float>(spacing) * grid.stepY;
  for (int i = -ni; i <= ni; ++i) {
    for (int j = -nj; j <= nj; ++j) {
      mark(g.baseX + static_cast<float>(i) * sx, g.baseY + static_cast<float>(j) * sy);
    }
    // A waiting key is checked once per column, so at most one column is finished after a key
    // press.
    if (KeyWaiting()) return false;
  }
  return true;
}

}  // namespace

GridLayout ComputeGridLayout() {
  GridLayout g;
  const GridSettings& grid = TheViewControl().grid;
  const ViewState& v = TheViewState();
  // Nothing is drawn unless the grid is shown and both steps exceed two pixels in view units. With
  // scaleX = 0.5, each step must be larger than 1.
  if (grid.shown == 0) return g;
  const float twoPixels = 2.0f * v.scaleX;
  if (!(twoPixels < grid.stepX && twoPixels < grid.stepY)) return g;

  double lx = 0.0;
  double ly = 0.0;
  PlanePointAtCentre(lx, ly);
  const int width = v.viewport.width;
  // nx is the number of nodes across the whole viewport, used as the count on each side of the
  // base. It is therefore enough however far the base sits from the centre. For width 800, scaleX
  // 0.5 and step 10, nx = 40.
  g.nx = RoundHalfEven(static_cast<double>(width) * v.scaleX / grid.stepX);
  g.ny = RoundHalfEven(static_cast<double>(v.viewport.height) * v.scaleY / grid.stepY);
  const double fourX = 4.0 * grid.stepX;
  const double fourY = 4.0 * grid.stepY;
  // Rounding the base to a multiple of four steps keeps the crosses on the same plane nodes when
  // the view is panned. With step 10 and lx = 57, 57/40 rounds to 1, so baseX = 40.
  g.baseX = static_cast<float>(fourX * RoundHalfEven(lx / fourX));
  g.baseY = static_cast<float>(fourY * RoundHalfEven(ly / fourY));

  // Node columns times density are compared with the viewport width in pixels. Below the width the
  // density is full, below eight widths it is sparse, and otherwise it stays kNone. The product is
  // taken in long long so it cannot overflow.
  const long long columns = static_cast<long long>(g.nx) * grid.density;
  if (columns < width) {
    g.density = GridDensity::kFull;
  } else if (columns < 8LL * width) {
    g.density = GridDensity::kSparse;
  }
  return g;
}

void DrawGrid(int colour) {
  const GridLayout g = ComputeGridLayout();
  if (g.density == GridDensity::kNone) return;
  platform::SetLineStyle(0, 0, 1);
  platform::SetColor(colour);
  if (g.density == GridDensity::kFull) {
    // Crosses are drawn only when the dots were completed; a key stop leaves them out.
    if (DrawNodes(g, g.nx, g.ny, 1, DotAt)) DrawNodes(g, g.nx / 4, g.ny / 4, 4, CrossAt);
  } else {
    if (DrawNodes(g, g.nx / 4, g.ny / 4, 4, DotAt)) CrossAt(g.baseX, g.baseY);
  }
  // Write mode 0 and colour 15 are set on the way out.
  platform::SetWriteMode(0);
  platform::SetColor(15);
}

void SetGridStep(float value) {
  GridSettings& grid = TheViewControl().grid;
  grid.stepX = value;
  grid.stepY = value;
  // Setting a step also shows the grid.
  grid.shown = 1;
}

}  // namespace graphics
