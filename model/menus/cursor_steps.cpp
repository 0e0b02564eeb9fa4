// The cursor's plan steps from the output settings; see cursor_steps.h.
#include "model/menus/cursor_steps.h"

#include "graphics/cursor_input.h"
#include "model/output_settings.h"

namespace model {

void ApplyCursorStepsFromSettings() {
  const OutputSettings& settings = TheOutputSettings();
  graphics::SetCursorPlanSteps(settings.horizontalCursorStep, settings.verticalCursorStep);
}

}  // namespace model
