// The main menu and the main loop; see main_menu.h.
#include "model/main_menu.h"

#include <cstdio>

#include "drawings/cutting_plan.h"
#include "drawings/house_view_menu.h"
#include "drawings/log_tables.h"
#include "drawings/wall_developments.h"
#include "graphics/pens.h"
#include "model/axes_menu.h"
#include "model/data_menu.h"
#include "model/file_menu.h"
#include "model/openings_menu.h"
#include "model/project.h"
#include "model/startup.h"
#include "model/walls_menu.h"
#include "ui/code_pages.h"
#include "ui/key_codes.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/window.h"

namespace model {

namespace {

// This key is fed back to the menu after each return that did not end the program; it is not a
// direct key, so the menu is shown and selected anew.
constexpr unsigned char kMainKeyAgain = ']';

// Each text holds its language variants separated by ';'; the strings are converted once, when
// Texts() is first called.
struct MainMenuTexts {
  std::string heading = ui::ToCp866("Деревянный дом. Бревен;;Dom z bali. Bali");
  std::string items[9] = {
      ui::ToCp866("Оси стен/Новый проект  (I);Wall axis/New project  (I);"
                  "Osi ~scian/Nova siatka (I)"),
      ui::ToCp866("Стены                  (W);Walls                  (W);"
                  "~Sciana                (W)"),
      ui::ToCp866("Проемы                 (Q);Doors/Windows          (Q);"
                  "Otw~or                 (Q)"),
      ui::ToCp866("Файл/Выход;File/Exit;Plik / wyj~scie"),
      ui::ToCp866("Изображение  (Y);View         (Y);Widok        (Y)"),
      ui::ToCp866("Данные       (O);Data         (O);Dane         (O)"),
      ui::ToCp866("Развертки стен;Wall drawing;Rozwini~ecia ~scian"),
      ui::ToCp866("Таблицы бревен;Tables;Tablica bali"),
      ui::ToCp866("Заготовки;;Detale"),
  };
  std::string fileMenuHeading = ui::ToCp866(" Деревянный дом");
};

const MainMenuTexts& Texts() {
  static const MainMenuTexts texts;
  return texts;
}

// The numbers are read anew each time, so the heading always shows the
// current log count and item 9 the blanks of the last cutting plan.
void SetMainMenuItems() {
  const MainMenuTexts& texts = Texts();
  // Row 0 is the heading with the log count, rows 1 to 8 take items[0] to items[7], and row 9
  // takes items[8] with the blank count.
  ui::SetMenuValueItem(0, texts.heading, static_cast<float>(TheProject().nLogs), 4, 0);
  for (int item = 1; item <= 8; ++item) ui::SetMenuItem(item, texts.items[item - 1]);
  ui::SetMenuValueItem(9, texts.items[8], static_cast<float>(drawings::BlankCount()), 4, 0);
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

// A direct key opens its submenu at once, with no menu shown. Any other key, digits included,
// first goes through MenuSelect, which leaves the key the switch acts on.
bool IsDirectKey(unsigned char key) {
  switch (key) {
    case kCtrlZ:
    case 'I':
    case 'i':
    case 'O':
    case 'o':
    case 'Q':
    case 'q':
    case 'W':
    case 'w':
    case 'Y':
    case 'y':
      return true;
    default:
      return false;
  }
}

// The character, a space and its code right-aligned in three columns: 'A' gives "A  65". Eight
// bytes hold any code up to 255 with its terminator.
std::string KeyDisplayText(unsigned char key) {
  char code[8];
  std::snprintf(code, sizeof code, "%3d", key);
  std::string text(1, static_cast<char>(key));
  text += ' ';
  text += code;
  return text;
}

// Each key replaces the message line until Escape ends the display.
void ShowKeyDisplay() {
  for (;;) {
    const unsigned char key = platform::ReadKey();
    if (key == ui::kEscape) return;
    ShowRawMessageLine(KeyDisplayText(key));
  }
}

void MainMenu(unsigned char& key) {
  graphics::TheDrawingSettings().fillMode = 0;
  // Each submenu leaves its exit key in key. A direct key opens that submenu on the next pass, and
  // any other key shows this menu again. A key no case takes, or the end-program key from the file
  // menu, returns.
  for (;;) {
    if (!IsDirectKey(key)) {
      SetMainMenuItems();
      ui::MenuSelect(9, key);
    }
    switch (key) {
      case '1':
      case 'I':
      case 'i':
        AxesMenu(key);
        break;
      case '2':
      case 'W':
      case 'w':
        WallsMenu(key);
        break;
      case '3':
      case 'Q':
      case 'q':
        OpeningsMenu(key);
        break;
      case '4':
      case kCtrlZ:
        FileMenu(Texts().fileMenuHeading, key);
        if (key == kEndProgramKey) return;
        break;
      case '5':
      case 'Y':
      case 'y':
        drawings::HouseViewMenu(key);
        break;
      case '6':
      case 'O':
      case 'o':
        DataMenu(key);
        break;
      case '7':
        drawings::WallDevelopmentsCommand(key);
        break;
      case '8':
        drawings::LogTablesCommand(key);
        break;
      case '9':
        drawings::CuttingPlanCommand(key);
        break;
      case '0':
        ShowKeyDisplay();
        // Escape is not a direct key, so the next pass shows the menu again.
        key = ui::kEscape;
        break;
      default:
        return;
    }
  }
}

void RunMainLoop() {
  ProgramState& state = TheProgramState();
  // The loop starts from the stored key, so a key left there opens its submenu directly; the last
  // key is stored back when the program ends.
  unsigned char key = static_cast<unsigned char>(state.mainKey);
  for (;;) {
    MainMenu(key);
    if (key == kEndProgramKey) break;
    key = kMainKeyAgain;
  }
  state.mainKey = static_cast<char>(key);
}

}  // namespace model
