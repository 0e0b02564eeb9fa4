// Window frame and window mark; see window_frame.h.
#include "graphics/window_frame.h"

#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"

namespace graphics {

namespace {

// The mark's box, in pixels of the window (inset included).
constexpr int kMarkLeft = 3;
constexpr int kMarkTop = 3;
constexpr int kMarkWidth = 24;
constexpr int kMarkHeight = 9;
constexpr int kFilledWidth = 7;
constexpr int kFilledHeight = 8;

}  // namespace

void ComputeScreenAreas() {
  ui::ComputeMenuLayout();
  ViewState& v = TheViewState();
  v.drawingArea =
      ComputeDrawingArea(platform::GetMaxX(), platform::GetMaxY(),
                         ui::TheMenuState().layout.panelHeight, TheViewControl().buttonPanelShown);
}

void ApplyShiftDivisor() {
  ViewState& v = TheViewState();
  const int divisor = TheViewControl().shiftDivisor > 0 ? TheViewControl().shiftDivisor : 4;
  v.shiftStep = {v.viewport.width / divisor, v.viewport.height / divisor};
}

void DrawWindowFrame() {
  platform::ResetFrameBuffer();
  ComputeScreenAreas();
  ViewState& v = TheViewState();
  SelectWindow(v.currentWindow);
  ApplyShiftDivisor();

  ClipToWholeWindow();
  // The screen side of a clear outlines the rectangle with the current pen;
  // the background pen keeps that outline out of sight.
  platform::SetColor(0);
  platform::ClearDevice();
  platform::SetLineStyle(0, 0, 1);
  platform::SetColor(TheViewControl().frameColour);
  const int w = v.viewport.width;
  const int h = v.viewport.height;
  platform::Line(1, 1, w - 1, 1);
  platform::Line(w - 1, 1, w - 1, h - 3);
  platform::Line(w - 1, h - 3, 1, h - 3);
  platform::Line(1, h - 3, 1, 1);
  // Ticks at the middles of the sides help to line pictures up.
  platform::Line(2, h / 2, 3, h / 2);
  platform::Line(w - 2, h / 2, w - 3, h / 2);
  platform::Line(w / 2, 2, w / 2, 3);
  platform::Line(w / 2, h - 4, w / 2, h - 5);

  platform::SetLineStyle(0, 0, 1);
  ClipToWindow();
  MarkWindow();
}

void MarkWindow() {
  const Viewport& p = TheViewState().viewport;
  const int left = p.left + kMarkLeft;
  const int top = p.top + kMarkTop;
  platform::SetColor(0);
  platform::ClearRect(left, top, left + kMarkWidth - 1, top + kMarkHeight - 1);
  // Drawing below is relative to the inset rectangle the window clips to.
  ClipToWindow();
  const int x = kMarkLeft - p.inset;
  const int y = kMarkTop - p.inset;
  platform::SetLineStyle(0, 0, 1);
  platform::SetColor(TheViewControl().markerColour);
  for (int row = 0; row < kFilledHeight; ++row) {
    platform::Line(x, y + row, x + kFilledWidth - 1, y + row);
  }
  platform::TextAt("0", x + kFilledWidth + 3, y + kFilledHeight - 1, kFilledHeight - 1,
                   kFilledWidth - 1);
}

void ClearScreenRect(int left, int top, int right, int bottom) {
  // The screen fill is a window-system rectangle: its border takes the pen,
  // so the pen must be the background, and it stops short of right and bottom.
  platform::SetViewPort(left, top, right, bottom);
  platform::SetColor(0);
  platform::FillBackground(left, top, right + 1, bottom + 1);
  platform::ClearRect(left, top, right, bottom);
}

}  // namespace graphics
