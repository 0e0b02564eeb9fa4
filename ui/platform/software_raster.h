// The raster device operations drawn in software into the colour and depth
// buffers and the screen image. Both back ends bind these into the device
// table; only the client size and the presentation of the screen image are
// theirs.
#pragma once

#include <cstdint>

#include "ui/platform/raster_device.h"

namespace platform::software {

void InitPalette();
void InitDevice();
void ResetFrameBuffer();
void Blit();
void SetDrawThrough(int flag);
void SetBackgroundScheme(int scheme);
int GetBackgroundScheme();
void SetColor(int color);
int GetColor();
void SetWriteMode(int mode);
void SetLineStyle(int style, int pattern, int thickness);
void SetViewPort(int x1, int y1, int x2, int y2);
void FillBackground(int x1, int y1, int x2, int y2);
void ClearRect(int x1, int y1, int x2, int y2);
void ClearViewPort();
void ClearDevice();
void MoveTo(int x, int y);
void LineTo(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void XorLine(int x1, int y1, int x2, int y2);
void MoveTo3(int x, int y, std::int32_t z);
void LineTo3(int x, int y, std::int32_t z);
void HSpanZ(int x1, int y, std::int32_t z1, int x2, int y2, std::int32_t z2);
void FillTriangleZ(DepthPoint a, DepthPoint b, DepthPoint c);
void ScreenLine(int x1, int y1, int x2, int y2);

// Palette index of the background of a scheme (0 … 4).
int BackgroundEntry(int scheme);
// The index a requested colour becomes under a scheme, before clamping.
int RemapColor(int scheme, int color);

}  // namespace platform::software
