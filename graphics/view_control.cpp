// View-control settings and hooks, and plugging view control into the menus
// and the kernel; see view_control.h.
#include "graphics/view_control.h"

#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "graphics/view_hooks.h"
#include "graphics/view_keys.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "ui/menu_keys.h"
#include "ui/panel_text.h"

namespace graphics {

namespace {

// Menus call this through the key reader installed below, so every menu key passes ReadViewKey
// first, which carries out view keys itself.
unsigned char MenuKeyThroughViewControl() { return ReadViewKey(); }

}  // namespace

// A function-local static: one settings object for the whole run, built on the first call.
ViewControl& TheViewControl() {
  static ViewControl settings;
  return settings;
}

// Assigning a default object also puts every hook back to nullptr.
void ResetViewControl() { TheViewControl() = ViewControl{}; }

void InitViewControl() {
  ui::SetMenuKeyReader(MenuKeyThroughViewControl);
  ui::SetViewportRestorer(ClipToWindow);
  RedrawPicture = Redraw;
}

void SetStartupViewSettings() {
  ViewControl& control = TheViewControl();
  control.ArrowMode = 1;
  control.planeFollowsViews = 0;
  control.planeFrameShown = 0;
  ViewState& view = TheViewState();
  view.RotationAxis = 3;
  // The aspect is set before ZoomRect, which keeps scaleX / scaleY at this value.
  view.pixelAspect = 1.0f;
  control.grid.density = 16;
  ZoomRect(-1000.0f, -1000.0f, 7000.0f, 7000.0f);
}

}  // namespace graphics
