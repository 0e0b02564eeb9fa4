// The output submenu; see output_submenu.h.
#include "drawings/output_submenu.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "drawings/export_menu.h"
#include "drawings/print_items.h"
#include "drawings/sheet_scale_item.h"
#include "graphics/printer_state.h"
#include "graphics/redraw.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace drawings {

namespace {

// The scale item 3 edits while the menu runs; the outer menu's comes back
// when it ends, so nothing is left between commands.
float* editedScale = nullptr;

ui::MenuNext PrintItem(unsigned char&) {
  SheetPrintItem();
  // Whatever the sheet command preset, the drawing's X axis runs along the
  // printer's width again afterwards.
  graphics::ThePrinterState().PrintOrientation = 0;
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext FileItem(unsigned char& key) {
  ExportMenu(key);
  return ui::MenuNext::kLeave;
}

ui::MenuNext ScaleItem(unsigned char&) {
  if (TakeTypedScale(3, *editedScale)) graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuRow PrintRow() {
  return {.key = '1',
          .text = base::ToCp866("Вывод на принтер;Print;Zapisz do druku"),
          .action = PrintItem};
}

ui::MenuRow FileRow() {
  return {.key = '2',
          .text = base::ToCp866("Вывод в файл;Write to file;Zapisz do pliku"),
          .action = FileItem};
}

}  // namespace

void OutputSubmenu(std::string_view title, float& scale, unsigned char& key) {
  static const std::array<ui::MenuRow, 3> rows = {{
      PrintRow(),
      FileRow(),
      {.key = '3',
       .text = base::ToCp866("Масштаб;Scale;Skala"),
       .action = ScaleItem,
       .number = [] { return *editedScale; },
       .width = 4,
       .decimals = 3,
       .editable = true},
  }};
  float* const outer = editedScale;
  editedScale = &scale;
  ui::RunMenu(ui::MenuTitle{.text = std::string(title)}, rows, key);
  editedScale = outer;
}

void OutputSubmenu(std::string_view title, unsigned char& key) {
  static const std::array<ui::MenuRow, 2> rows = {{PrintRow(), FileRow()}};
  ui::RunMenu(ui::MenuTitle{.text = std::string(title)}, rows, key);
}

}  // namespace drawings
