// Filling the menu items: texts in the current language, formatted values,
// editable values, and reading the values back after a selection.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Item `index` (0 title, 1 … 9): text := the current language's field (at
// most 80 characters), value text := empty, not editable.
void SetMenuItem(int index, std::string_view trilingualText);

// SetMenuItem, then, when width > 0, the value appended: rounded to an
// integer when decimals <= 0, else with `decimals` decimals, right-aligned in
// `width` characters and pushed to the right edge of the item's box.
void SetMenuValueItem(int index, std::string_view trilingualText, float value, int width,
                      int decimals);

// SetMenuValueItem, and the item becomes editable with `value` as its number.
void SetMenuEditItem(int index, std::string_view trilingualText, float value, int width,
                     int decimals);

// Fills every item's text (and number) again from what it was filled with, in
// the current language: after a language change the panel shows the new
// language at once.
void RelabelMenuItems();

// The item's stored value (after editing), and the same rounded to the nearest
// integer with halves going to the even neighbour.
float GetMenuValue(int index);
int GetMenuValueInt(int index);

// The blanks and number SetMenuValueItem appends to an item whose text is
// `itemText`, for the current layout (exposed for tests).
std::string MenuValueText(int index, std::string_view itemText, float value, int width,
                          int decimals);

}  // namespace ui
