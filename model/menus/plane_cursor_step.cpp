// The cursor step in a wall's plane; see plane_cursor_step.h.
#include "model/menus/plane_cursor_step.h"

#include <string>

#include "base/code_pages.h"
#include "graphics/cursor_input.h"
#include "model/menus/wall_plane.h"
#include "model/output_settings.h"
#include "ui/number_entry.h"

namespace model {

void AskPlaneCursorStep(float x, float y, float z) {
  static const std::string question = base::ToCp866("Шаг курсора;Cursor step;Skok kursora");
  float step = graphics::TheCursorState().CursorStep;
  int status = ui::kEntryEmpty;
  // The entry starts from the step in force, and only a read entry replaces it. Empty and
  // cancelled entries leave the step as it was.
  ui::EditValue(question, step, status);
  if (status == ui::kEntryRead) graphics::SetCursorStep(step);
  const float vertical = TheOutputSettings().verticalCursorStep;
  // SetCursorStep sets every direction, so the upward step is restored afterwards. A vertical step
  // of zero or less leaves the typed step upwards.
  if (vertical > 0.0f) graphics::TheCursorState().stepY = vertical;
  MoveCursorOrigin(x, y, z);
}

}  // namespace model
