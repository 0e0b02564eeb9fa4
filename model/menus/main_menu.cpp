// The main menu and the main loop; see main_menu.h.
#include "model/menus/main_menu.h"

#include <array>
#include <cstdio>

#include "base/code_pages.h"
#include "drawings/cutting_plan.h"
#include "drawings/house_view_menu.h"
#include "drawings/log_tables.h"
#include "drawings/wall_developments.h"
#include "graphics/pens.h"
#include "model/menus/axes_menu.h"
#include "model/menus/data_menu.h"
#include "model/menus/file_menu.h"
#include "model/menus/openings_menu.h"
#include "model/menus/walls_menu.h"
#include "model/project.h"
#include "model/startup.h"
#include "ui/key_codes.h"
#include "ui/menu_state.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/window.h"

namespace model {

namespace {

constexpr unsigned char kMainKeyAgain = ']';

const std::string& FileMenuHeading() {
  static const std::string heading = base::ToCp866(" Деревянный дом; Log house; Dom z bali");
  return heading;
}

ui::MenuNext OpenFileMenu(unsigned char& key) {
  FileMenu(FileMenuHeading(), key);
  // Only the exit answer ends the program; a "~" the user typed is a key.
  return TheProgramState().exitChosen ? ui::MenuNext::kLeave : ui::MenuNext::kTakeKey;
}

ui::MenuNext KeyDisplay(unsigned char& key) {
  ShowKeyDisplay();
  key = ui::kEscape;
  return ui::MenuNext::kShowAgain;
}

// The numbers are read anew each time, so the heading always shows the
// current log count and item 9 the blanks of the last cutting plan.
float LogCount() { return static_cast<float>(TheProject().nLogs); }
float Blanks() { return static_cast<float>(drawings::BlankCount()); }

const ui::MenuTitle& Title() {
  static const ui::MenuTitle title{
      .text = base::ToCp866("Деревянный дом. Бревен;Log house. Logs;Dom z bali. Bali"),
      .number = LogCount};
  return title;
}

// The hot keys are the direct keys: typed in any submenu they leave it, and
// the main menu opens their group without showing itself.
const std::array<ui::MenuRow, 10>& Rows() {
  using ui::OpenSubmenu;
  static const std::array<ui::MenuRow, 10> rows = {{
      {.key = '1',
       .hotKey = 'I',
       .text = base::ToCp866("Оси стен/Новый проект  (I);Wall axis/New project  (I);"
                             "Osi ~scian/Nova siatka (I)"),
       .action = OpenSubmenu<AxesMenu>},
      {.key = '2',
       .hotKey = 'W',
       .text = base::ToCp866("Стены                  (W);Walls                  (W);"
                             "~Sciana                (W)"),
       .action = OpenSubmenu<WallsMenu>},
      {.key = '3',
       .hotKey = 'Q',
       .text = base::ToCp866("Проемы                 (Q);Doors/Windows          (Q);"
                             "Otw~or                 (Q)"),
       .action = OpenSubmenu<OpeningsMenu>},
      {.key = '4',
       .hotKey = kCtrlZ,
       .text = base::ToCp866("Файл/Выход;File/Exit;Plik / wyj~scie"),
       .action = OpenFileMenu},
      {.key = '5',
       .hotKey = 'Y',
       .text = base::ToCp866("Изображение  (Y);View         (Y);Widok        (Y)"),
       .action = OpenSubmenu<drawings::HouseViewMenu>},
      {.key = '6',
       .hotKey = 'O',
       .text = base::ToCp866("Данные       (O);Data         (O);Dane         (O)"),
       .action = OpenSubmenu<DataMenu>},
      {.key = '7',
       .text = base::ToCp866("Развертки стен;Wall drawing;Rozwini~ecia ~scian"),
       .action = OpenSubmenu<drawings::WallDevelopmentsCommand>},
      {.key = '8',
       .text = base::ToCp866("Таблицы бревен;Tables;Tablica bali"),
       .action = OpenSubmenu<drawings::LogTablesCommand>},
      {.key = '9',
       .text = base::ToCp866("Заготовки;Blanks;Detale"),
       .action = OpenSubmenu<drawings::CuttingPlanCommand>,
       .number = Blanks},
      {.key = '0', .action = KeyDisplay},
  }};
  return rows;
}

// Writes `text` on the message line as it is: a key display may show ";",
// which a panel line would take for a language separator.
void ShowRawMessageLine(const std::string& text) {
  ui::MenuState& state = ui::TheMenuState();
  ui::ClearMenuPanel();
  ui::ClipToPanelLines();
  platform::SetColor(state.colours.textColour);
  ui::DrawPanelText(text, 1, ui::PanelLineBaseline(0), state.layout.charWidth);
  ui::RestoreDrawingViewport();
  state.panelLines[0] = text;
}

}  // namespace

std::span<const ui::MenuRow> MainMenuRows() { return Rows(); }

std::string KeyDisplayText(unsigned char key) {
  char code[8];
  std::snprintf(code, sizeof code, "%3d", key);
  std::string text(1, static_cast<char>(key));
  text += ' ';
  text += code;
  return text;
}

void ShowKeyDisplay() {
  for (;;) {
    const unsigned char key = platform::ReadKey();
    if (key == ui::kEscape) return;
    ShowRawMessageLine(KeyDisplayText(key));
  }
}

void MainMenu(unsigned char& key) {
  graphics::TheDrawingSettings().fillMode = 0;
  ui::RunMenu(Title(), Rows(), key);
}

void RunMainLoop() {
  ProgramState& state = TheProgramState();
  unsigned char key = static_cast<unsigned char>(state.mainKey);
  for (;;) {
    MainMenu(key);
    if (state.exitChosen) break;
    key = kMainKeyAgain;
  }
  state.mainKey = static_cast<char>(key);
}

}  // namespace model
