// The description screen's procedure variable; see program_description.h.
#include "ui/program_description.h"

namespace ui {

DescriptionProc& ProgramDescription() {
  static DescriptionProc proc = nullptr;
  return proc;
}

void ShowProgramDescription() {
  if (ProgramDescription() != nullptr) ProgramDescription()();
}

}  // namespace ui
