// Face shading; see shading.h.
#include "graphics/shading.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "graphics/pens.h"
#include "graphics/view_state.h"

namespace graphics {

namespace {

// k for the normal (as the single values the view transform takes).
int ShadeStep(float x, float y, float z, const DrawingSettings& s) {
  const Point3 m = WorldToView(x, y, z);
  const double i = 0.3 * m.x + 0.3 * m.y + 0.9 * m.z;
  double f = std::fabs(i);
  if (s.shadingLaw == 1) {
    f = i * i;
  } else if (s.shadingLaw == 2) {
    f = i * i * i * i;
  }
  return RoundHalfEven(static_cast<long double>(s.shadeLevels) * f);
}

// The steps of the normals seen lately, each worked out once for the view
// and law it was seen with: a picture's faces share few directions (a log's
// top, bottom and side faces, the same along a wall), and the step costs a
// view transform and a rounding in extended precision. Every input of
// ShadeStep is part of the key or of the context, so a step read here is
// the one ShadeStep gives.
class ShadeSteps {
 public:
  int Step(float x, float y, float z, const DrawingSettings& s) {
    const Matrix3& projection = TheViewState().projection;
    if (std::memcmp(&projection, &projection_, sizeof projection) != 0 || s.shadingLaw != law_ ||
        s.shadeLevels != levels_) {
      projection_ = projection;
      law_ = s.shadingLaw;
      levels_ = s.shadeLevels;
      entries_.fill(Entry{});
    }
    // The key is compared field by field from registers: compared as an
    // array it would be stored in pieces and read back whole, which waits
    // for every store before it to reach the cache.
    const auto kx = std::bit_cast<std::uint32_t>(x);
    const auto ky = std::bit_cast<std::uint32_t>(y);
    const auto kz = std::bit_cast<std::uint32_t>(z);
    const std::uint32_t hash = (kx * 0x9E3779B1u) ^ (ky * 0x85EBCA77u) ^ (kz * 0xC2B2AE3Du);
    Entry& e = entries_[hash >> (32 - kEntryBits)];
    if (!e.used || e.x != kx || e.y != ky || e.z != kz) {
      e = {kx, ky, kz, ShadeStep(x, y, z, s), true};
    }
    return e.step;
  }

 private:
  static constexpr int kEntryBits = 6;
  struct Entry {
    std::uint32_t x = 0, y = 0, z = 0;  // the normal's bits
    int step = 0;
    bool used = false;
  };
  Matrix3 projection_{};
  int law_ = -1;
  int levels_ = 0;
  std::array<Entry, std::size_t{1} << kEntryBits> entries_{};
};

ShadeSteps& Steps() {
  // A cache (see above), not state.
  static ShadeSteps steps;
  return steps;
}

}  // namespace

int ShadeColour(const Vec3& n) {
  const DrawingSettings& s = TheDrawingSettings();
  if (s.hueFamily == 0) return 0;
  const int k =
      Steps().Step(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z), s);
  return s.hueFamily * s.rampStride + k + 1 + s.rampOffset;
}

}  // namespace graphics
