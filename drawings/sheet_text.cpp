// Sheet texts; see sheet_text.h.
#include "drawings/sheet_text.h"

#include "base/code_pages.h"
#include "base/language.h"
#include "graphics/display_list.h"

namespace drawings {

void AddSheetText(std::string_view text, float x, float y, float height, float baseline) {
  // Three points fix the text: start, base line end and top, e.g. x 10, y 20, height 5, baseline
  // 30 give (10,20), (40,20) and (10,25).
  graphics::BUF_TEXT(text, {x, y, 0.0f}, {x + baseline, y, 0.0f}, {x, y + height, 0.0f}, 0);
}

std::string SheetWording(std::string_view russian, std::string_view english,
                         std::string_view polish) {
  switch (base::Language()) {
    case base::kEnglish:
      return base::ToCp866(english);
    case base::kPolish:
      return base::ToCp866(polish);
    // Any language other than English or Polish gets the Russian wording.
    default:
      return base::ToCp866(russian);
  }
}

}  // namespace drawings
