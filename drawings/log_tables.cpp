// The log tables command; see log_tables.h.
#include "drawings/log_tables.h"

#include <string>

#include "drawings/log_table_layout.h"
#include "drawings/sheet_output.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/writers/log_positions_file.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/startup.h"
#include "ui/code_pages.h"
#include "ui/line_editor.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/menu_state.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace drawings {

namespace {

constexpr int kItems = 7;
constexpr int kLatin = 0;
constexpr float kSheetMiddle = 105.0f;

std::string Text(const char* utf8) { return ui::ToCp866(utf8); }

const std::string& Title() {
  static const std::string title = Text("Таблицы бревен;Log tables;Tablica bali");
  return title;
}

void SetItems() {
  const SheetState& state = TheSheetState();
  ui::SetMenuItem(0, Title());
  ui::SetMenuValueItem(1, Text("Стен;Walls;~Sciana"),
                       static_cast<float>(model::TheProject().nWalls), 4, 0);
  ui::SetMenuEditItem(2, Text("Масштаб;Scale;Skala"), model::TheOutputSettings().TableScale, 4, 3);
  ui::SetMenuItem(3, Text("Вывод на принтер;Print/Export;Zapisz"));
  ui::SetMenuValueItem(4, Text("Листов;Sheets;Stron"), static_cast<float>(state.SheetCount), 4, 0);
  ui::SetMenuItem(5, Text("По стенам;By walls;~Scianami"));
  ui::SetMenuItem(6, Text("Вывод файла .tbb;Write file .tbb;Zapisz do pliku .tbb"));
  ui::SetMenuValueItem(7, Text("Обозначения бревен;Log captions in sketches;Opisy bali"),
                       static_cast<float>(state.DesignationSwitch), 6, 0);
}

void ChooseWall() {
  int status = 0;
  ui::EditValueInt(Text("Стена;Wall;~Sciana"), TheSheetState().currentWall, status);
  graphics::FitView();
}

void SetScale(float value) {
  if (!(value > 0.0f)) {
    ui::ShowMessageAndWait(
        Text("Масштаб должен быть больше 0;The scale must be above 0;"
             "Skala musi by~c wi~eksza od 0"));
    return;
  }
  model::TheOutputSettings().TableScale = value;
  SheetScale() = value;
  graphics::Redraw();
}

// The view centred on the middle of sheet k.
void GoToSheet() {
  SheetState& state = TheSheetState();
  int k = 1;
  int status = 0;
  ui::EditValueInt(Text("Лист;Sheet;Stron"), k, status);
  if (status != ui::kEntryRead) return;
  if (k < 1 || k > state.SheetCount) {
    ui::ShowMessageAndWait(
        Text("Нет листа с таким номером;There is no sheet of that number;"
             "Nie ma strony o tym numerze"));
    return;
  }
  state.SheetCount = 1;
  graphics::FitView();
  graphics::TheViewState().centreY = kSheetMiddle + SheetShift(k);
  graphics::Redraw();
}

}  // namespace

void LogPositionsFileCommand() {
  const model::ProgramState& program = model::TheProgramState();
  ui::TheMenuState().alphabet = kLatin;
  std::string name = program.projectName;
  int status = 0;
  ui::EditLine(Text(" Вывод в файл ; Output to file ; Zapisz do pliku"), name, status);
  if (status < 0 || name.empty()) return;
  const std::string path = ui::Cp866ToUtf8(name) + ".TBB";
  std::string error;
  if (WriteLogPositions(path, model::TheProject(), program.projectTitle, error) !=
      model::Status::Ok) {
    ui::ShowFailureAndWait(
        Text("Файл не записан:;The file was not written:;Plik nie zosta~l zapisany:"),
        path + ": " + error);
  }
}

void LogTablesCommand(unsigned char& key) {
  model::OutputSettings& settings = model::TheOutputSettings();
  SheetState& state = TheSheetState();
  EnterSheetPicture(DrawLogTables);
  state.currentWall = 1;
  SheetScale() = settings.TableScale;
  state.SheetCount = 1;
  graphics::FitView();
  for (;;) {
    SetItems();
    ui::MenuSelect(kItems, key);
    switch (key) {
      case '1':
        ChooseWall();
        break;
      case '2':
        SetScale(ui::GetMenuValue(2));
        break;
      case '3':
        SheetOutput(Title(), SheetScale(), key);
        break;
      case '4':
        GoToSheet();
        break;
      case '5':
        graphics::Redraw();
        break;
      case '6':
        LogPositionsFileCommand();
        break;
      case '7':
        state.DesignationSwitch = 1 - state.DesignationSwitch;
        graphics::Redraw();
        break;
      default:
        LeaveSheetPicture();
        return;
    }
  }
}

}  // namespace drawings
