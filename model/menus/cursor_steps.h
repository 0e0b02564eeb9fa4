// The cursor's plan steps from the output settings, for the menus that build or
// load a project and for start-up.
#pragma once

namespace model {

// The cursor takes the steps the output settings keep: 10 cm along the plan,
// the section height upwards.
void ApplyCursorStepsFromSettings();

}  // namespace model
