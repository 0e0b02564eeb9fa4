// The sheet commands' scale items; see sheet_scale_item.h.
#include "drawings/sheet_scale_item.h"

#include <string>

#include "base/code_pages.h"
#include "drawings/sheet_scale.h"
#include "graphics/redraw.h"
#include "ui/menu_items.h"
#include "ui/panel_messages.h"

namespace drawings {

bool TakeTypedScale(int item, float& scale) {
  static const std::string refused = base::ToCp866(
      "Масштаб должен быть больше 0;The scale must be above 0;Skala musi by~c wi~eksza od 0");
  const float value = ui::GetMenuValue(item);
  // Written as not-above-zero so that NaN is refused too, since every comparison with NaN is
  // false.
  if (!(value > 0.0f)) {
    ui::ShowMessageAndWait(refused);
    return false;
  }
  scale = value;
  return true;
}

// The page's own setting is stored first and then copied to SheetScale, so both agree; a refused
// value changes neither and draws nothing.
ui::MenuNext SheetScaleItem(int item, float& setting) {
  if (TakeTypedScale(item, setting)) {
    SheetScale() = setting;
    graphics::Redraw();
  }
  return ui::MenuNext::kShowAgain;
}

}  // namespace drawings
