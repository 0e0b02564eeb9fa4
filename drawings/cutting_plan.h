// The cutting plan: the logs packed into raw blanks and drawn as a plan. Not
// built yet: a placeholder that names the group in the panel and hands back
// the key that left it, and the blank count the main menu shows (0 until a
// plan has been computed).
#pragma once

namespace drawings {

// In/out key: the key that opened the command; on return the key that left it.
void CuttingPlanCommand(unsigned char& key);

// Number of blanks of the last cutting plan.
int& BlankCount();

}  // namespace drawings
