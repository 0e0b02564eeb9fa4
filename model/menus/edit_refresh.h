// What every edit of the house ends with: the logs computed anew, the change
// recorded as an undo step (after the generation, which sorts each wall's
// openings by offset) and the current picture drawn again, so that
// the drawing and the main menu's log count follow the change at once.
#pragma once

namespace model {

void RegenerateAndRedraw();

// The same after a command in a wall's plane has given the plane back: the
// picture is fitted to the house again as well.
void RegenerateAndFit();

}  // namespace model
