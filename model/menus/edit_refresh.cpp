// Regeneration and redraw after an edit; see edit_refresh.h.
#include "model/menus/edit_refresh.h"

#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/project.h"
#include "model/project_history.h"

namespace model {

void RegenerateAndRedraw() {
  GenerateLogs(TheProject());
  RecordProjectChange();
  graphics::Redraw();
}

void RegenerateAndFit() {
  GenerateLogs(TheProject());
  RecordProjectChange();
  graphics::FitView();
}

}  // namespace model
