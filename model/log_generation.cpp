// GenerateLogs: the whole output half of the project rebuilt from scratch, in
// a fixed order (notches need every log, grouping needs the final cuts).
#include "model/log_generation.h"

namespace model {

void GenerateLogs(Project& project) {
  BuildWallLogs(project);
  BuildBeamLogs(project);
  CutLogs(project);
  DrillDowelHoles(project);
  GroupIdenticalLogs(project);
}

}  // namespace model
