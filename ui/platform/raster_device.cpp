// Raster device operations; see raster_device.h. (Bodies being filled in.)
#include "ui/platform/raster_device.h"

namespace platform {

void InitPalette() {}
void InitDevice() {}
int GetMaxX() { return 1; }
int GetMaxY() { return 1; }
void ResetFrameBuffer() {}
void Blit() {}
void SetDrawThrough(int flag) {}
void SetBackgroundScheme(int scheme) {}
int GetBackgroundScheme() { return 0; }
void SetColor(int color) {}
int GetColor() { return 0; }
void SetWriteMode(int mode) {}
void SetLineStyle(int style, int pattern, int thickness) {}
void SetViewPort(int x1, int y1, int x2, int y2) {}
void FillBackground(int x1, int y1, int x2, int y2) {}
void ClearRect(int x1, int y1, int x2, int y2) {}
void ClearViewPort() {}
void ClearDevice() {}
void MoveTo(int x, int y) {}
void LineTo(int x, int y) {}
void Line(int x1, int y1, int x2, int y2) {}
void XorLine(int x1, int y1, int x2, int y2) {}
void MoveTo3(int x, int y, std::int32_t z) {}
void LineTo3(int x, int y, std::int32_t z) {}
void HSpanZ(int x1, int y, std::int32_t z1, int x2, int y2, std::int32_t z2) {}
void ScreenLine(int x1, int y1, int x2, int y2) {}

}  // namespace platform
