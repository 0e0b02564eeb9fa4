// Storage of the output settings; see output_settings.h.
#include "model/output_settings.h"

namespace model {

OutputSettings& TheOutputSettings() {
  static OutputSettings settings;
  return settings;
}

void SetCursorStepsFor(OutputSettings& settings, const Project& project) {
  settings.horizontalCursorStep = 10.0f;
  settings.verticalCursorStep = project.settings.sectionHeight;
}

}  // namespace model
