// Raster device operations: calls through the device table.
#include "ui/platform/raster_device.h"

#include "ui/platform/device_ops.h"

namespace platform {

// Each wrapper passes its arguments unchanged to the matching entry of the table Ops() returns and
// hands back that entry's result, so what these calls do is decided by the table's current
// entries.
void InitPalette() { Ops().InitPalette(); }
void InitDevice() { Ops().InitDevice(); }
int GetMaxX() { return Ops().GetMaxX(); }
int GetMaxY() { return Ops().GetMaxY(); }
void ResetFrameBuffer() { Ops().ResetFrameBuffer(); }
void Blit() { Ops().Blit(); }
// The flag goes through as the caller's int; it is not reduced to 0 or 1 here.
void SetDrawThrough(int flag) { Ops().SetDrawThrough(flag); }
void SetBackgroundScheme(int scheme) { Ops().SetBackgroundScheme(scheme); }
int GetBackgroundScheme() { return Ops().GetBackgroundScheme(); }
void SetColor(int color) { Ops().SetColor(color); }
int GetColor() { return Ops().GetColor(); }
void SetWriteMode(int mode) { Ops().SetWriteMode(mode); }
// All three values are forwarded, including the pattern and thickness the header calls unused.
void SetLineStyle(int style, int pattern, int thickness) {
  Ops().SetLineStyle(style, pattern, thickness);
}
void SetViewPort(int x1, int y1, int x2, int y2) { Ops().SetViewPort(x1, y1, x2, y2); }
void FillBackground(int x1, int y1, int x2, int y2) { Ops().FillBackground(x1, y1, x2, y2); }
void ClearRect(int x1, int y1, int x2, int y2) { Ops().ClearRect(x1, y1, x2, y2); }
void ClearViewPort() { Ops().ClearViewPort(); }
void ClearDevice() { Ops().ClearDevice(); }
void MoveTo(int x, int y) { Ops().MoveTo(x, y); }
void LineTo(int x, int y) { Ops().LineTo(x, y); }
void Line(int x1, int y1, int x2, int y2) { Ops().Line(x1, y1, x2, y2); }
void XorLine(int x1, int y1, int x2, int y2) { Ops().XorLine(x1, y1, x2, y2); }
void MoveTo3(int x, int y, std::int32_t z) { Ops().MoveTo3(x, y, z); }
void LineTo3(int x, int y, std::int32_t z) { Ops().LineTo3(x, y, z); }
void HSpanZ(int x1, int y, std::int32_t z1, int x2, int y2, std::int32_t z2) {
  Ops().HSpanZ(x1, y, z1, x2, y2, z2);
}
// The corners are passed by value in the order given; no sorting by y happens in this wrapper.
void FillTriangleZ(DepthPoint a, DepthPoint b, DepthPoint c) { Ops().FillTriangleZ(a, b, c); }
void ScreenLine(int x1, int y1, int x2, int y2) { Ops().ScreenLine(x1, y1, x2, y2); }

}  // namespace platform
