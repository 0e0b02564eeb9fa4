// Texts on the sheets: one text laid on its base line at a sheet point, and
// the choice of a sheet wording by the current language.
#pragma once

#include <string>
#include <string_view>

namespace drawings {

// Adds to the open list the text (code page 866) whose base line starts at
// (x, y) and runs `baseline` units to the right, `height` units tall.
void AddSheetText(std::string_view text, float x, float y, float height, float baseline);

// The wording of the current language (UTF-8 sources, Polish letters as "~"
// escapes), in code page 866.
std::string SheetWording(std::string_view russian, std::string_view english,
                         std::string_view polish);

}  // namespace drawings
