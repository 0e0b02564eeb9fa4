// Menu item contents; see menu_items.h.
#include "ui/menu_items.h"

#include <cstdio>
#include <cstdlib>

#include "base/language.h"
#include "base/number_format.h"
#include "ui/menu_state.h"
#include "ui/number_entry.h"
#include "ui/trilingual_text.h"

namespace ui {

namespace {

// An index outside 0 … 9 stops the program with a message instead of touching the array.
MenuItem& Item(int index) {
  if (index < 0 || index >= kMenuEntries) {
    std::fprintf(stderr, "kelmira: menu item %d outside 0..%d\n", index, kMenuEntries - 1);
    std::abort();
  }
  return TheMenuState().items[static_cast<std::size_t>(index)];
}

}  // namespace

void SetMenuItem(int index, std::string_view trilingualText) {
  MenuItem& item = Item(index);
  item.source = std::string(trilingualText);
  item.text = SelectLanguageField(trilingualText, base::Language(), kMenuTextLength);
  // Clearing valueWidth tells RelabelMenuItems that this item has no number to rebuild.
  item.valueText.clear();
  item.valueWidth = 0;
  item.editable = 0;
}

void RelabelMenuItems() {
  for (int index = 0; index < kMenuEntries; ++index) {
    MenuItem& item = Item(index);
    item.text = SelectLanguageField(item.source, base::Language(), kMenuTextLength);
    // Numbers are rebuilt from shownValue, the value last displayed, so a relabel does not change
    // the number shown.
    if (item.valueWidth > 0) {
      item.valueText =
          MenuValueText(index, item.text, item.shownValue, item.valueWidth, item.valueDecimals);
    }
  }
}

std::string MenuValueText(int index, std::string_view itemText, float value, int width,
                          int decimals) {
  const std::string number = base::FormatNumber(value, width, decimals);
  int blanks = 1;  // the title keeps its number close to the text
  if (index != 0) {
    const MenuLayout& layout = TheMenuState().layout;
    // The box holds columnWidth / charWidth cells; with 194 / 7 = 27, text "Scale" (5) and number
    // "12.5" (4) give 27 - 5 - 4 - 3 = 15 blanks.
    blanks = layout.columnWidth / layout.charWidth - static_cast<int>(itemText.size()) -
             static_cast<int>(number.size()) - 3;
  }
  // At least one blank between a long text and its number: the item's box
  // then draws the whole line a little narrower instead of running them
  // together.
  std::string text(static_cast<std::size_t>(blanks > 1 ? blanks : 1), ' ');
  text += number;
  // Blanks plus number are cut to kMenuTextLength, dropping the number's tail first.
  if (text.size() > static_cast<std::size_t>(kMenuTextLength)) {
    text.resize(static_cast<std::size_t>(kMenuTextLength));
  }
  return text;
}

void SetMenuValueItem(int index, std::string_view trilingualText, float value, int width,
                      int decimals) {
  // SetMenuItem resets the value fields, so with width 0 the item shows no number.
  SetMenuItem(index, trilingualText);
  if (width > 0) {
    MenuItem& item = Item(index);
    item.valueText = MenuValueText(index, item.text, value, width, decimals);
    item.shownValue = value;
    item.valueWidth = width;
    item.valueDecimals = decimals;
  }
}

void SetMenuEditItem(int index, std::string_view trilingualText, float value, int width,
                     int decimals) {
  SetMenuValueItem(index, trilingualText, value, width, decimals);
  MenuItem& item = Item(index);
  // value is what editing changes; shownValue stays the number drawn until the item is filled
  // again.
  item.value = value;
  item.editable = 1;
}

float GetMenuValue(int index) { return Item(index).value; }

int GetMenuValueInt(int index) { return RoundToInt(Item(index).value); }

}  // namespace ui
