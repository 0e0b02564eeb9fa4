// Raster device: palette, colour and depth buffers, the screen image and the
// integer line, span and clear operations every picture is drawn with.
// Coordinates are client pixels, Y down; drawing coordinates are relative to
// the viewport origin unless an operation says "absolute".
#pragma once

#include <cstdint>

namespace platform {

// Unit initialisation: palette, current colour 0, buffering off, draw-through on.
void InitPalette();
// Takes the window's client area: viewport := whole client, pen := white.
void InitDevice();

// Client width / height in pixels, re-read from the window, never below 1.
int GetMaxX();
int GetMaxY();

// Clears colour (black) and depth (far) buffers for the current client size.
void ResetFrameBuffer();
// Copies the colour buffer to the screen image when buffering is on.
void Blit();

// Depth-tested drawing also goes to the screen at once (forced on without buffering).
void SetDrawThrough(int flag);

// Background scheme 0 … 4: black, dark grey, grey, light grey, white.
void SetBackgroundScheme(int scheme);
int GetBackgroundScheme();

// Palette index; remapped by the background scheme; 0 disables the depth test.
void SetColor(int color);
// Effective (remapped) index of the last SetColor.
int GetColor();

// 0 normal, nonzero exclusive-or (LineTo3 only).
void SetWriteMode(int mode);
// Style 0 solid, 2 dotted, anything else dashed; pattern and thickness unused.
void SetLineStyle(int style, int pattern, int thickness);

// Inclusive absolute bounds; the origin becomes (x1, y1).
void SetViewPort(int x1, int y1, int x2, int y2);

// Screen only: fill an absolute rectangle with the scheme's background.
void FillBackground(int x1, int y1, int x2, int y2);
// Background fill of screen (when drawing through) and colour buffer; depth untouched.
void ClearRect(int x1, int y1, int x2, int y2);
void ClearDevice();

void MoveTo(int x, int y);
void LineTo(int x, int y);
// Two-dimensional line in the current colour and style, to screen and colour buffer.
void Line(int x1, int y1, int x2, int y2);
// Exclusive-or line (rubber bands, cursors); drawing it twice restores both images.
void XorLine(int x1, int y1, int x2, int y2);

void MoveTo3(int x, int y, std::int32_t z);
// Depth-tested line from the current point (not drawn) to (x, y, z).
void LineTo3(int x, int y, std::int32_t z);
// Depth-tested horizontal span on row y; y2 is not used.
void HSpanZ(int x1, int y, std::int32_t z1, int x2, int y2, std::int32_t z2);

// A pixel with depth in drawing coordinates.
struct DepthPoint {
  int x = 0;
  int y = 0;
  std::int32_t z = 0;
};
// A filled triangle as one HSpanZ a scanline: the corners sorted by y, rows
// from the top corner to the middle one along the edges top–middle and
// top–bottom, then from one past the middle to the bottom along middle–bottom
// and top–bottom, each edge's x and depth interpolated with truncating
// division (a zero height counting as 1), rows kept within 0 … GetMaxY.
void FillTriangleZ(DepthPoint a, DepthPoint b, DepthPoint c);

// Screen-only line in absolute coordinates, no clipping, no buffer write.
void ScreenLine(int x1, int y1, int x2, int y2);

// Buffering of pictures: nonzero, pictures are drawn into the colour buffer and
// shown by Blit; 0, straight to the screen.
void SetFrameBufferOn(int on);
int GetFrameBufferOn();

}  // namespace platform
