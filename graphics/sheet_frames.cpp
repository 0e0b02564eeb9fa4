// Sheet outlines on the screen; see sheet_frames.h.
#include "graphics/sheet_frames.h"

#include "graphics/pens.h"
#include "graphics/platform_keys.h"
#include "graphics/printer_state.h"
#include "graphics/view_state.h"
#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

constexpr int kFrameColour = 2;
constexpr int kColourAfterFrames = 15;

// A view point at depth 0 as a pixel with depth.
Pixel3 FramePixel(float x, float y) {
  const ViewState& v = TheViewState();
  const Pixel p = ViewToPixel(x, y);
  return {p.x, p.y, RoundHalfEven(-static_cast<long double>(v.centreZ) / v.scaleZ) + v.originZ};
}

void LineTo(float x, float y) {
  const Pixel3 p = FramePixel(x, y);
  platform::LineTo3(p.x, p.y, p.z);
}

}  // namespace

ViewRect SheetFrame(int i, int j) {
  const PrinterState& s = ThePrinterState();
  const ViewRect& w = s.pictureWindow;
  const float pw = s.SheetSize.width / s.scale;
  const float ph = s.SheetSize.length / s.scale;
  const float sx = s.shiftX / s.scale;
  const float sy = s.shiftY / s.scale;
  if (s.PrintOrientation == 1) {
    return {w.x2 + sy - static_cast<float>(j) * ph, w.y2 + sx - static_cast<float>(i) * pw,
            w.x2 + sy - static_cast<float>(j - 1) * ph, w.y2 + sx - static_cast<float>(i - 1) * pw};
  }
  return {w.x1 - sx + static_cast<float>(i - 1) * pw, w.y2 + sy - static_cast<float>(j) * ph,
          w.x1 - sx + static_cast<float>(i) * pw, w.y2 + sy - static_cast<float>(j - 1) * ph};
}

int ShowSheetFrames() {
  const PrinterState& s = ThePrinterState();
  SetDrawColor(kFrameColour);
  int drawn = 0;
  // A scale of 0 would make every frame endless.
  if (s.scale > 0.0f) {
    for (int i = 1; i <= s.sheetsX; ++i) {
      for (int j = 1; j <= s.sheetsY; ++j) {
        const ViewRect r = SheetFrame(i, j);
        platform::SetDrawThrough(1);
        const Pixel3 start = FramePixel(r.x1, r.y2);
        platform::MoveTo3(start.x, start.y, start.z);
        LineTo(r.x1, r.y1);
        LineTo(r.x2, r.y1);
        LineTo(r.x2, r.y2);
        LineTo(r.x1, r.y2);
        platform::SetDrawThrough(0);
        ++drawn;
        // A mistyped scale gives millions of frames: a key stops them, as it
        // stops a long drawing.
        if (KeyWaiting()) {
          SetDrawColor(kColourAfterFrames);
          return drawn;
        }
      }
    }
  }
  SetDrawColor(kColourAfterFrames);
  return drawn;
}

}  // namespace graphics
