// Numbers typed into the project: each is held to the range the project file
// reader accepts, so that a typed value can neither overflow a later
// computation nor give a file the next run refuses.
#pragma once

#include <string_view>

#include "model/value_ranges.h"

namespace model {

// True when `value` lies in `range`; otherwise the panel names the range,
// waits for a key and the caller keeps the old value.
bool AcceptTyped(double value, ValueRange range);

// ui::EditValue on a copy of `value`, stored only when it lies in `range`: a
// number outside it is refused as above and `status` is ui::kEntryCancelled.
void EditProjectValue(std::string_view question, float& value, ValueRange range, int& status);

// The same for an integer, rounded as ui::RoundToInt rounds.
void EditProjectValueInt(std::string_view question, int& value, ValueRange range, int& status);

}  // namespace model
