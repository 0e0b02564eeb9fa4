// Face shading; see shading.h.
#include "graphics/shading.h"

#include <cmath>

#include "graphics/pens.h"
#include "graphics/view_state.h"

namespace graphics {

int ShadeColour(const Vec3& n) {
  const DrawingSettings& s = TheDrawingSettings();
  if (s.hueFamily == 0) return 0;
  const Point3 m =
      WorldToView(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z));
  const double i = 0.3 * m.x + 0.3 * m.y + 0.9 * m.z;
  double f = std::fabs(i);
  if (s.shadingLaw == 1) {
    f = i * i;
  } else if (s.shadingLaw == 2) {
    f = i * i * i * i;
  }
  const int k = RoundHalfEven(static_cast<long double>(s.shadeLevels) * f);
  return s.hueFamily * s.rampStride + k + 1 + s.rampOffset;
}

}  // namespace graphics
