// Colour remapping of the software raster, which draws every operation of
// raster_device.h in software into the colour and depth buffers and the
// screen image; only the client size and the presentation of the screen
// image belong to the back ends.
#pragma once

namespace platform::software {

// Palette index of the background of a scheme (0 … 4).
int BackgroundEntry(int scheme);
// The index a requested colour becomes under a scheme, before clamping.
int RemapColor(int scheme, int color);

}  // namespace platform::software
