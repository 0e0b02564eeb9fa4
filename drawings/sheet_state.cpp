// The sheet commands' run-time state; see sheet_state.h.
#include "drawings/sheet_state.h"

namespace drawings {

SheetState& TheSheetState() {
  static SheetState state;
  return state;
}

void ResetSheetState() { TheSheetState() = SheetState{}; }

}  // namespace drawings
