// Crossing of two log centre lines; see log_crossing.h.
#include "model/log_crossing.h"

#include <cmath>

namespace model {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegreesPerRadian = 57.295779f;

}  // namespace

// The direction of the vector (b, a) in degrees, where a and b compare the
// direction of i with that of j turned to point against i's Y sense: a square
// crossing gives 0.
float NotchAngle(const Log& i, const Log& j) {
  float ex = j.dirX;
  float ey = j.dirY;
  if (i.dirY * j.dirX > 0.0f) {
    ex = -ex;
    ey = -ey;
  }
  const float a = i.dirX * ex + i.dirY * ey;
  const float b = ey * i.dirX - i.dirY * ex;
  float radians;
  if (b == 0.0f) {
    radians = a > 0.0f ? kPi / 2.0f : 3.0f * (kPi / 2.0f);
  } else {
    radians = std::atan(a / b);
    if (b < 0.0f) {
      radians = radians + kPi;
    } else if (radians < 0.0f) {
      radians = radians + 2.0f * kPi;
    }
  }
  float degrees = radians * kDegreesPerRadian;
  if (degrees > 180.0f) degrees = degrees - 360.0f;
  // A square crossing of axis-parallel logs comes out as -0 (from a negated
  // zero component); it is stored as plain 0.
  if (degrees == 0.0f) degrees = 0.0f;
  return degrees;
}

bool CrossCentreLines(const Log& i, float ci, const Log& j, float cj, Crossing& crossing) {
  const float d = i.dirY * j.dirX - j.dirY * i.dirX;
  if (std::fabs(d) <= kParallelLimit) return false;
  // Cramer's rule on -x * dirY + y * dirX = c for both lines.
  const float det = i.dirX * j.dirY - i.dirY * j.dirX;
  if (std::fabs(det) <= kDeterminantLimit) return false;
  const float px = (ci * j.dirX - i.dirX * cj) / det;
  const float py = (j.dirY * ci - i.dirY * cj) / det;
  crossing.si = (px - i.x) * i.dirX + (py - i.y) * i.dirY;
  crossing.sj = (px - j.x) * j.dirX + (py - j.y) * j.dirY;
  return true;
}

}  // namespace model
