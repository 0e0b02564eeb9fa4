// Storage of the house picture's own settings; see house_settings.h.
#include "drawings/house_settings.h"

namespace drawings {

HouseSettings& TheHouseSettings() {
  static HouseSettings settings;
  return settings;
}

void ResetHouseSettings() { TheHouseSettings() = HouseSettings{}; }

bool IsShownWall(const model::Project& project, int w) {
  return project.shownWall == 0 || w == project.shownWall;
}

bool IsShownLog(const model::Project& project, int i) {
  return project.shownWall == 0 || project.logs[i].wall == project.shownWall;
}

}  // namespace drawings
