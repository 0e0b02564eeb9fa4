// The log tables command; see log_tables.h.
#include "drawings/log_tables.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "drawings/log_table_layout.h"
#include "drawings/output_submenu.h"
#include "drawings/sheet_print_presets.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_scale_item.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/writers/log_positions_file.h"
#include "drawings/writers/output_file.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/startup.h"
#include "ui/line_editor.h"
#include "ui/menu_items.h"
#include "ui/menu_state.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace drawings {

namespace {

// Alphabet value put into the menu state before the file name is edited.
constexpr int kLatin = 0;
// Half of the 210-unit sheet height. Adding SheetShift(k) centres the view on sheet k; sheet 2,
// for example, gives 105 − 210 = −105.
constexpr float kSheetMiddle = 105.0f;

// Menu texts are written in UTF-8 with their three language variants separated by ';', and are
// converted to code page 866.
std::string Text(const char* utf8) { return base::ToCp866(utf8); }

// Built once, on the first call, and shared by the menu and the output submenu.
const ui::MenuTitle& Title() {
  static const ui::MenuTitle title{.text = Text("Таблицы бревен;Log tables;Tablica bali")};
  return title;
}

// The wall number is taken whatever the entry status, and the view is then refitted; the key is
// not used.
ui::MenuNext ChooseWall(unsigned char&) {
  int status = 0;
  ui::EditValueInt(Text("Стена;Wall;~Sciana"), TheSheetState().currentWall, status);
  graphics::FitView();
  return ui::MenuNext::kShowAgain;
}

// Edits the output settings' TableScale through scale item 2.
ui::MenuNext SetScale(unsigned char&) {
  return SheetScaleItem(2, model::TheOutputSettings().TableScale);
}

// Printing presets are applied before the output submenu opens. The submenu gets the menu title
// and the current sheet scale, and may leave its key in `key` for the menu.
ui::MenuNext Output(unsigned char& key) {
  PresetTablePrinting();
  TablesOutputSubmenu(Title().text, SheetScale(), key);
  return ui::MenuNext::kTakeKey;
}

// The view centred on the middle of sheet k.
ui::MenuNext GoToSheet(unsigned char&) {
  SheetState& state = TheSheetState();
  int k = 1;
  int status = 0;
  ui::EditValueInt(Text("Лист;Sheet;Stron"), k, status);
  if (status != ui::kEntryRead) return ui::MenuNext::kShowAgain;
  if (k < 1 || k > state.SheetCount) {
    ui::ShowMessageAndWait(
        Text("Нет листа с таким номером;There is no sheet of that number;"
             "Nie ma strony o tym numerze"));
    return ui::MenuNext::kShowAgain;
  }
  state.SheetCount = 1;
  graphics::FitView();
  graphics::TheViewState().centreY = kSheetMiddle + SheetShift(k);
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext Redrawn(unsigned char&) {
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

// Toggles between 0 and 1 (1 − 0 = 1, 1 − 1 = 0), then redraws so DrawLogTables reads the new
// value.
ui::MenuNext FlipDesignations(unsigned char& key) {
  int& designations = TheSheetState().DesignationSwitch;
  designations = 1 - designations;
  return Redrawn(key);
}

// Each row's number lambda reads live state every time the menu is shown. Only the scale row is
// editable, with three decimals.
const std::array<ui::MenuRow, 7>& Rows() {
  static const std::array<ui::MenuRow, 7> rows = {{
      {.key = '1',
       .text = Text("Стен;Walls;~Sciana"),
       .action = ChooseWall,
       .number = [] { return static_cast<float>(model::TheProject().nWalls); }},
      {.key = '2',
       .text = Text("Масштаб;Scale;Skala"),
       .action = SetScale,
       .number = [] { return model::TheOutputSettings().TableScale; },
       .decimals = 3,
       .editable = true},
      {.key = '3', .text = Text("Вывод на принтер;Print/Export;Zapisz"), .action = Output},
      {.key = '4',
       .text = Text("Листов;Sheets;Stron"),
       .action = GoToSheet,
       .number = [] { return static_cast<float>(TheSheetState().SheetCount); }},
      {.key = '5', .text = Text("По стенам;By walls;~Scianami"), .action = Redrawn},
      {.key = '6',
       .text = Text("Вывод файла .tbb;Write file .tbb;Zapisz do pliku .tbb"),
       .action = ui::RunCommand<LogPositionsFileCommand>},
      {.key = '7',
       .text = Text("Обозначения бревен;Log captions in sketches;Opisy bali"),
       .action = FlipDesignations,
       .number = [] { return static_cast<float>(TheSheetState().DesignationSwitch); },
       .width = 6},
  }};
  return rows;
}

}  // namespace

// The name starts as the project name and the alphabet is set to Latin for the entry. A negative
// status or an empty name writes nothing.
void LogPositionsFileCommand() {
  const model::ProgramState& program = model::TheProgramState();
  ui::TheMenuState().alphabet = kLatin;
  std::string name = program.projectName;
  int status = 0;
  ui::EditLine(Text(" Вывод в файл ; Output to file ; Zapisz do pliku"), name, status);
  if (status < 0 || name.empty()) return;
  // ".TBB" is appended in code page 866, and the name is converted to UTF-8 only for the write. A
  // failure is reported under the code page 866 name together with the writer's error text.
  const std::string cp866Name = name + ".TBB";
  std::string error;
  if (WriteLogPositions(base::Cp866ToUtf8(cp866Name), model::TheProject(), program.projectTitle,
                        error) != model::Status::Ok) {
    ReportOutputFailure(cp866Name, error);
  }
}

// DrawLogTables becomes the picture's drawing hook. The wall, the scale and SheetCount are reset
// before the view is fitted, and the picture is left only after the menu returns.
void LogTablesCommand(unsigned char& key) {
  SheetState& state = TheSheetState();
  EnterSheetPicture(DrawLogTables);
  state.currentWall = 1;
  SheetScale() = model::TheOutputSettings().TableScale;
  state.SheetCount = 1;
  graphics::FitView();
  ui::RunMenu(Title(), Rows(), key);
  LeaveSheetPicture();
}

}  // namespace drawings
