// Typed project numbers; see typed_value.h.
#include "model/menus/typed_value.h"

#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace model {

// The range is checked in double, so both the float and the int forms are tested before any
// rounding or narrowing.
bool AcceptTyped(double value, ValueRange range) {
  if (InRange(value, range)) return true;
  ui::ShowMessageAndWait(OutOfRangeMessage(range));
  return false;
}

void EditProjectValue(std::string_view question, float& value, ValueRange range, int& status) {
  float typed = value;
  ui::EditValue(question, typed, status);
  if (status != ui::kEntryRead) return;
  if (!AcceptTyped(typed, range)) {
    // A refused number reads to the caller as a cancelled entry, and `value` keeps its old
    // contents.
    status = ui::kEntryCancelled;
    return;
  }
  value = typed;
}

void EditProjectValueInt(std::string_view question, int& value, ValueRange range, int& status) {
  float typed = static_cast<float>(value);
  ui::EditValue(question, typed, status);
  if (status != ui::kEntryRead) return;
  if (!AcceptTyped(typed, range)) {
    status = ui::kEntryCancelled;
    return;
  }
  // The range was checked on the unrounded float. Rounding happens only after acceptance.
  value = ui::RoundToInt(typed);
}

}  // namespace model
