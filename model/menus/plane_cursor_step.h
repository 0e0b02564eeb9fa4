// The cursor step asked while placing in a wall's or an axis's plane: the
// typed step along and across the plane, the vertical cursor step upwards,
// and the cursor's grid moved to the base point.
#pragma once

namespace model {

// Asks "Cursor step" on the step in force; a positive typed step becomes the
// step in every direction, then the step upwards in the plane is the vertical
// cursor step again and the cursor's grid starts at (x, y, z). An empty or
// cancelled entry keeps the step in force.
void AskPlaneCursorStep(float x, float y, float z);

}  // namespace model
