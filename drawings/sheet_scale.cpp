// Sketch scale, dimension-text height and the scaled point routine; see sheet_scale.h.
#include "drawings/sheet_scale.h"

#include "drawings/sheet_state.h"
#include "graphics/display_list.h"
#include "model/output_settings.h"

namespace drawings {

float& SheetScale() { return model::TheOutputSettings().SheetScale; }

float& DimTextHeight() { return TheSheetState().DimTextHeight; }

float DimCharWidth() { return kDimCharWidthFactor * DimTextHeight(); }

void AddSketchPoint(float x, float y) {
  const float scale = SheetScale();
  graphics::BUF_POINT(x * scale, y * scale, 0.0f);
}

}  // namespace drawings
