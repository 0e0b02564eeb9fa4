// The picture start-up shows before any project exists: the framed window
// with the product name across its middle.
#pragma once

namespace graphics {

// A picture for WID_RIS.
void DrawTitlePicture();

}  // namespace graphics
