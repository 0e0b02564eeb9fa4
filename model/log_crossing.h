// Where the centre lines of two logs cross and at what angle: the geometry of
// a corner notch, in 4-byte float steps so that every caller gets the same bits.
#pragma once

#include "model/project.h"

namespace model {

// Two logs whose directions differ by less than this (|d|) never notch.
inline constexpr float kParallelLimit = 0.001f;
// Two centre lines whose system has a determinant this small do not cross.
inline constexpr float kDeterminantLimit = 1e-8f;

// c with -x * dirY + y * dirX = c on the log's centre line.
inline float LineConstant(const Log& log) { return log.y * log.dirX - log.x * log.dirY; }

struct Crossing {
  float si = 0.0f;  // distance of the crossing from the start of log i
  float sj = 0.0f;  // and from the start of log j
};

// The crossing of the centre lines of logs i and j (ci, cj their line
// constants); false when the logs are parallel or the lines do not cross.
bool CrossCentreLines(const Log& i, float ci, const Log& j, float cj, Crossing& crossing);

// How far the crossing of log j seen from log i deviates from a right angle,
// in degrees in (-180, 180]; 0 for a square crossing.
float NotchAngle(const Log& i, const Log& j);

}  // namespace model
