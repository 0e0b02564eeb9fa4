// The redraw pipeline; see redraw.h.
#include "graphics/redraw.h"

#include "graphics/axes_triad.h"
#include "graphics/grid.h"
#include "graphics/view_control.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "ui/button_panel.h"
#include "ui/menu_drawing.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/window.h"

namespace graphics {

void DrawDecorations() {
  const ViewControl& control = TheViewControl();
  // Every decoration is clipped to the current window.
  ClipToWindow();
  if (control.triadShown != 0) DrawWindowTriad();
  DrawGrid(control.grid.colour);
  if (control.planeAxesShown != 0) DrawPlaneAxes();
  // The frame callback runs only when it is both shown and set.
  if (control.planeFrameShown != 0 && control.planeFrame != nullptr) control.planeFrame();
}

void Redraw() {
  platform::SetDrawThrough(0);
  // The mouse stays hidden for the whole drawing and comes back before Blit copies the picture to
  // the window.
  platform::HideMouse();
  WID_RIS();
  SaveView(1, 0);
  DrawDecorations();
  platform::ShowMouse();
  platform::Blit();
}

void RedrawWithMenu() {
  Redraw();
  ui::BuildMenuButtons();
  ui::DrawMenu();
}

LayoutWindows WindowsOfLayout(int window) {
  // Windows 2 and 3 form one layout, and 4 to kWindowSlots map to 4 … 7. Any other number, 1
  // included, maps to window 1 alone.
  if (window == 2 || window == 3) return {2, 3};
  if (window >= 4 && window <= kWindowSlots) return {4, 7};
  return {1, 1};
}

void RedrawLayout() {
  const int current = TheViewState().currentWindow;
  // The current window's view is kept in set 2 under its number before the loop selects other
  // windows.
  SaveView(2, current);
  const LayoutWindows windows = WindowsOfLayout(current);
  for (int w = windows.first; w <= windows.last; ++w) {
    SelectWindow(w);
    Redraw();
  }
  // The current window is drawn last so it ends selected; within its layout range it is drawn
  // twice.
  SelectWindow(current);
  Redraw();
}

}  // namespace graphics
