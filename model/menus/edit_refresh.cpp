// Regeneration and redraw after an edit; see edit_refresh.h.
#include "model/menus/edit_refresh.h"

#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/project.h"

namespace model {

void RegenerateAndRedraw() {
  GenerateLogs(TheProject());
  graphics::Redraw();
}

void RegenerateAndFit() {
  GenerateLogs(TheProject());
  graphics::FitView();
}

}  // namespace model
