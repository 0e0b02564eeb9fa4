// Window layout keys; see layout_commands.h.
#include "graphics/layout_commands.h"

#include "graphics/redraw.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "graphics/window_layout.h"
#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

void ClearDrawingArea() {
  const DrawingArea& a = TheViewState().drawingArea;
  ClearScreenRect(a.left, a.top, a.right - 1, a.bottom - 1);
}

void RedrawWindows(int first, int last) {
  for (int w = first; w <= last; ++w) {
    SelectWindow(w);
    Redraw();
  }
}

}  // namespace

void SingleWindowLayout() {
  SaveView(2, TheViewState().currentWindow);
  SelectWindow(1);
  Redraw();
}

void TwoWindowLayout() {
  ClearDrawingArea();
  SaveView(2, TheViewState().currentWindow);
  RedrawWindows(2, 3);
  SelectWindow(2);
  MarkWindow();
}

void FourWindowLayout() {
  ClearDrawingArea();
  ViewState& v = TheViewState();
  SaveView(2, v.currentWindow);
  // Plan, side and front beside the fourth window's own view.
  for (int k = 1; k <= 3; ++k) v.windowViews[3 + k].orientation = StandardView(k);
  RedrawWindows(4, 7);
  SelectWindow(4);
  MarkWindow();
}

void NextWindow() {
  const int current = TheViewState().currentWindow;
  if (current == 1) return;
  SaveView(2, current);
  int next = current + 1;
  if (next == 4) next = 2;
  if (next == 8) next = 4;
  SelectWindow(next);
  Redraw();
}

void FitLayout() {
  // Each window is fitted in its own orientation: the slot-0 orientation that
  // the single-window fit starts from belongs to the window drawn last.
  const int current = TheViewState().currentWindow;
  const LayoutWindows windows = WindowsOfLayout(current);
  for (int w = windows.first; w <= windows.last; ++w) {
    SelectWindow(w);
    FitView();
  }
  SelectWindow(current);
  FitView();
}

void SwitchMenuType() {
  TheViewControl().buttonPanelShown = false;
  ClearScreenRect(0, 0, platform::GetMaxX() - 1, platform::GetMaxY() - 1);
  const int current = TheViewState().currentWindow;
  SaveView(2, current);
  const LayoutWindows windows = WindowsOfLayout(current);
  RedrawWindows(windows.first, windows.last);
  SelectWindow(current);
  RedrawWithMenu();
}

}  // namespace graphics
