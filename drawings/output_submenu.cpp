// The output submenu; see output_submenu.h.
#include "drawings/output_submenu.h"

#include <array>
#include <span>
#include <string>

#include "base/code_pages.h"
#include "drawings/export_menu.h"
#include "drawings/print_items.h"
#include "drawings/sheet_scale_item.h"
#include "drawings/writers/cut_list_file.h"
#include "drawings/writers/sheet_document.h"
#include "graphics/printer_state.h"
#include "graphics/redraw.h"
#include "model/output_settings.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace drawings {

namespace {

// The scale item 3 edits while the menu runs; the outer menu's comes back
// when it ends, so nothing is left between commands.
float* editedScale = nullptr;

// Runs whichever sheet print hook is installed and stays in the submenu.
ui::MenuNext PrintItem(unsigned char&) {
  SheetPrintItem();
  // Whatever the sheet command preset, the drawing's X axis runs along the
  // printer's width again afterwards.
  graphics::ThePrinterState().PrintOrientation = 0;
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

// The export menu's closing key becomes the submenu's key and the submenu is left.
ui::MenuNext FileItem(unsigned char& key) {
  ExportMenu(key);
  return ui::MenuNext::kLeave;
}

// Writes through editedScale into the scale of the innermost running submenu; the picture is
// redrawn only when the typed value was taken.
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

// The shown number is read through editedScale each time the row is drawn, so the row may only be
// shown while RunWithScale has set the pointer.
ui::MenuRow ScaleRow() {
  return {.key = '3',
          .text = base::ToCp866("Масштаб;Scale;Skala"),
          .action = ScaleItem,
          .number = [] { return *editedScale; },
          .width = 4,
          .decimals = 3,
          .editable = true};
}

// The key is a parameter because the document item is 4 in the menus with a scale and 3 in the one
// without.
ui::MenuRow DocumentRow(unsigned char key) {
  return {.key = key,
          .text = base::ToCp866("Лист .pdf/.svg;Sheet .pdf/.svg;Arkusz .pdf/.svg"),
          .action = ui::RunCommand<SheetDocumentCommand>};
}

// A price typed into item 6: 0 or above (0 writes no cost).
ui::MenuNext PriceItem(unsigned char&) {
  static const std::string refused = base::ToCp866(
      "Цена не может быть меньше 0;The price cannot be below 0;Cena nie mo~ze by~c mniejsza od 0");
  // Reads menu item 6; 0 is accepted and a negative value is refused with a message, leaving the
  // stored price as it was.
  const float value = ui::GetMenuValue(6);
  if (value >= 0.0f) {
    model::TheOutputSettings().PricePerCubicMetre = value;
  } else {
    ui::ShowMessageAndWait(refused);
  }
  return ui::MenuNext::kShowAgain;
}

// Saves the pointer in use and restores it after the menu, so a submenu opened from inside this
// one edits its own scale and this one edits the caller's again.
void RunWithScale(std::string_view title, float& scale, std::span<const ui::MenuRow> rows,
                  unsigned char& key) {
  float* const outer = editedScale;
  editedScale = &scale;
  ui::RunMenu(ui::MenuTitle{.text = std::string(title)}, rows, key);
  editedScale = outer;
}

}  // namespace

void OutputSubmenu(std::string_view title, float& scale, unsigned char& key) {
  // Static: the rows and their code-page-866 texts are built on the first call only and shared by
  // every later call.
  static const std::array<ui::MenuRow, 4> rows = {
      {PrintRow(), FileRow(), ScaleRow(), DocumentRow('4')}};
  RunWithScale(title, scale, rows, key);
}

void TablesOutputSubmenu(std::string_view title, float& scale, unsigned char& key) {
  static const std::array<ui::MenuRow, 6> rows = {{
      PrintRow(),
      FileRow(),
      ScaleRow(),
      DocumentRow('4'),
      {.key = '5',
       .text = base::ToCp866("Ведомость бревен .csv;Cut list .csv;Lista bali .csv"),
       .action = ui::RunCommand<CutListFileCommand>},
      {.key = '6',
       .text = base::ToCp866("Цена куб.м;Price per m3;Cena m3"),
       .action = PriceItem,
       .number = [] { return model::TheOutputSettings().PricePerCubicMetre; },
       .width = 9,
       .decimals = 2,
       .editable = true},
  }};
  RunWithScale(title, scale, rows, key);
}

void OutputSubmenu(std::string_view title, unsigned char& key) {
  // No scale row here, so editedScale is neither needed nor set.
  static const std::array<ui::MenuRow, 3> rows = {{PrintRow(), FileRow(), DocumentRow('3')}};
  ui::RunMenu(ui::MenuTitle{.text = std::string(title)}, rows, key);
}

}  // namespace drawings
