// Entering and leaving sheet pictures; see sheet_view.h.
#include "drawings/sheet_view.h"

#include "drawings/house_drawing.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"

namespace drawings {

namespace {

// Standard view numbers and arrow modes as passed to the graphics calls.
constexpr int kPlanView = 1;
constexpr int kHouseView = 8;
constexpr int kArrowsShift = 0;
constexpr int kArrowsRotate = 1;

}  // namespace

void EnterSheetPicture(graphics::PictureProc picture) {
  graphics::WID_RIS = picture;
  graphics::TheViewControl().ArrowMode = kArrowsShift;
  graphics::LoadStandardView(kPlanView);
  graphics::ApplyViewMatrix();
}

void LeaveSheetPicture() {
  InstallHouseDrawing();
  graphics::LoadStandardView(kHouseView);
  graphics::ApplyViewMatrix();
  // The matrix of view 8 is applied before fitting, so the fit works in the new view.
  graphics::FitView();
  // Arrow mode is switched last, once the house picture is back in place.
  graphics::TheViewControl().ArrowMode = kArrowsRotate;
}

}  // namespace drawings
