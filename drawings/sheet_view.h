// Entering and leaving a sheet picture: the sheet commands show their own
// picture in the plan view with the arrows moving it, and give the house
// picture back in standard view 8 with the arrows turning it.
#pragma once

#include "graphics/view_hooks.h"

namespace drawings {

// WID_RIS := picture, the arrows shift the view, standard view 1 made
// current. The caller fits the view when its picture is ready.
void EnterSheetPicture(graphics::PictureProc picture);

// WID_RIS := the house drawing, standard view 8, the view fitted, the arrows
// turn the view again.
void LeaveSheetPicture();

}  // namespace drawings
