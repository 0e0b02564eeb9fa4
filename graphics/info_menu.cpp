// The information menu; see info_menu.h.
#include "graphics/info_menu.h"

#include <string>

#include "base/code_pages.h"
#include "graphics/redraw.h"
#include "ui/interface_guide.h"
#include "ui/key_summary.h"
#include "ui/manual.h"
#include "ui/panel_messages.h"
#include "ui/program_description.h"

namespace graphics {

namespace {

void ShowMenuLines() {
  // The menu texts are converted to code page 866 once, on the first call.
  static const std::string title = base::ToCp866(
      "                    Информация;                    Information;"
      "                    Informacja");
  static const std::string line1 = base::ToCp866(
      " 1 Об этой программе        4 Краткая инструкция;"
      " 1 About this program       4 Short instructions;"
      " 1 O programie              4 Kr~otka instrukcja");
  static const std::string line2 = base::ToCp866(
      "                            5 Руководство пользователя;"
      "                            5 User's manual;"
      "                            5 Podr~ecznik u~zytkownika");
  static const std::string line3 =
      base::ToCp866(" 3 Работа с программой; 3 Working with the program; 3 Praca z programem");
  ui::ShowStatusLine(0, title);
  ui::ShowStatusLine(1, line1);
  ui::ShowStatusLine(2, line2);
  ui::ShowStatusLine(3, line3);
}

}  // namespace

unsigned char ShowInfoMenu() {
  // The panel lines are saved before the loop so they can be written back when the menu ends.
  const ui::PanelLineTexts saved = ui::RememberPanelLines();
  for (;;) {
    ShowMenuLines();
    unsigned char key = ui::ReadAnswerKey();
    switch (key) {
      case '1':
        // The description screen draws the picture again itself.
        ui::ShowProgramDescription();
        // Continuing the loop shows the menu lines again over whatever the item left on the panel.
        continue;
      case '3':
        ui::ShowInterfaceGuide();
        Redraw();
        continue;
      case '4':
        ui::ShowKeySummary();
        Redraw();
        continue;
      case '5':
        ui::OpenManual();
        Redraw();
        continue;
      // Any key other than 1, 3, 4 or 5 ends the menu and is returned.
      default:
        break;
    }
    if (key == ' ') key = 'R';
    // The picture is redrawn before the saved panel lines are restored.
    Redraw();
    ui::RestorePanelLines(saved);
    return key;
  }
}

}  // namespace graphics
