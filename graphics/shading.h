// Colour of a lit face: a light from the viewer's upper right, three laws of
// fall-off, and the palette ramp of the current hue family.
#pragma once

#include "graphics/geometry.h"

namespace graphics {

// Palette index for a face with unit world normal n: hue family·64 + k + 27
// with k = round(50·f(I)), I = 0.3·mx + 0.3·my + 0.9·mz for the normal m in
// view coordinates, f = |I|, I² or I⁴ by the shading law. Hue family 0 gives 0.
int ShadeColour(const Vec3& n);

}  // namespace graphics
