// Drawing area, window layout table and window selection.
#include "graphics/window_layout.h"

#include "ui/platform/raster_device.h"

namespace graphics {

// With the button panel shown, the left edge takes an eighth of the width, the top a twelfth of
// the height above the menu, and the right margin a twelfth of the width. For example, a client of
// 800 × 600 with a 40-pixel menu gives 100, 46, 734, 560. With the panel hidden it gives 0, 0,
// 800, 560.
DrawingArea ComputeDrawingArea(int clientWidth, int clientHeight, int menuHeight,
                               bool buttonPanelShown) {
  DrawingArea a;
  a.left = buttonPanelShown ? clientWidth / 8 : 0;
  a.top = buttonPanelShown ? (clientHeight - menuHeight) / 12 : 0;
  a.right = clientWidth - (buttonPanelShown ? clientWidth / 12 : 0);
  a.bottom = clientHeight - menuHeight;
  return a;
}

// The left and top windows give up 2 pixels, which leaves a gap before their neighbours. With w =
// 640, window 2 takes 398 pixels and window 3 starts at l + 400 with 240.
Viewport WindowRectangle(int k, const DrawingArea& area) {
  const int l = area.left;
  const int t = area.top;
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  switch (k) {
    case 2:
      return {l, t, 5 * w / 8 - 2, h - 1, kWindowInset};
    case 3:
      return {l + 5 * w / 8, t, 3 * w / 8, h - 1, kWindowInset};
    case 4:
      return {l, t, w / 2 - 2, h / 2 - 2, kWindowInset};
    case 5:
      return {l + w / 2, t, w / 2, h / 2 - 2, kWindowInset};
    case 6:
      return {l, t + h / 2, w / 2 - 2, h / 2, kWindowInset};
    case 7:
      return {l + w / 2, t + h / 2, w / 2, h / 2, kWindowInset};
    default:
      return {l, t, w, h, kWindowInset};
  }
}

// Every side moves in by the inset, so the right edge is left + width − inset.
void ClipToWindow() {
  const Viewport& p = TheViewState().viewport;
  platform::SetViewPort(p.left + p.inset, p.top + p.inset, p.left + p.width - p.inset,
                        p.top + p.height - p.inset);
}

// The last pixel column is left + width − 1, so width counts pixels.
void ClipToWholeWindow() {
  const Viewport& p = TheViewState().viewport;
  platform::SetViewPort(p.left, p.top, p.left + p.width - 1, p.top + p.height - 1);
}

void SelectWindow(int k) {
  ViewState& v = TheViewState();
  // The clip is set to the old window before its mark is erased.
  ClipToWholeWindow();
  // The mark of the window that loses the focus: 24 × 9 pixels inside the inset.
  const Viewport& old = v.viewport;
  const int markLeft = old.left + old.inset + 1;
  const int markTop = old.top + old.inset + 1;
  platform::ClearRect(markLeft, markTop, markLeft + 23, markTop + 8);

  // A k outside 1 … kWindowSlots keeps the old rectangle but still resets the origin and the shift
  // steps from it. It then re-clips and returns without touching currentWindow.
  const bool known = k >= 1 && k <= kWindowSlots;
  if (known) v.viewport = WindowRectangle(k, v.drawingArea);
  // For a 400 × 300 window the origin is (198, 148) and the shift step is (100, 75).
  v.originX = v.viewport.width / 2 - 2;
  v.originY = v.viewport.height / 2 - 2;
  v.shiftStep = {v.viewport.width / 4, v.viewport.height / 4};
  ClipToWindow();
  if (!known) return;
  // Window 1 takes no saved view, and every other window restores slot k.
  if (k != 1) RestoreView(2, k);
  v.currentWindow = k;
}

}  // namespace graphics
