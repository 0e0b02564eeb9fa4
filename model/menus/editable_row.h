// The editors' rows whose number is edited in place when their digit is
// chosen.
#pragma once

#include "base/code_pages.h"
#include "ui/menu_table.h"

namespace model {

// A row showing `number` with `Decimals` places, edited in place and then
// handed to `action`; `text` is trilingual UTF-8.
template <int Decimals>
ui::MenuRow EditableRow(unsigned char digit, const char* text, ui::MenuAction action,
                        ui::MenuNumber number) {
  return ui::MenuRow{.key = digit,
                     .text = base::ToCp866(text),
                     .action = action,
                     .number = number,
                     .decimals = Decimals,
                     .editable = true};
}

}  // namespace model
