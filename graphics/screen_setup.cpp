// Screen set-up; see screen_setup.h.
#include "graphics/screen_setup.h"

#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"
#include "ui/platform/raster_device.h"

namespace graphics {

// The device is opened first, then the menu layout and the screen areas are computed. ResetScreen
// runs last, after the view scales, the marker colour and the alphabet are set.
void InitScreen() {
  platform::InitDevice();
  ui::ComputeMenuLayout();
  ComputeScreenAreas();
  ViewState& view = TheViewState();
  view.scaleX = 1.0f;
  view.scaleY = 1.0f;
  view.scaleZ = 1.0f;
  TheViewControl().markerColour = 15;
  ui::TheMenuState().alphabet = 0;
  ResetScreen();
}

// The panel's background scheme is applied before the window frame is drawn.
void ResetScreen() {
  platform::SetBackgroundScheme(ui::TheMenuState().colours.panelScheme);
  DrawWindowFrame();
}

}  // namespace graphics
