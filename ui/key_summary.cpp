// The key summary page; see key_summary.h.
#include "ui/key_summary.h"

#include <initializer_list>

#include "base/code_pages.h"
#include "base/language.h"
#include "ui/help_page.h"
#include "ui/panel_messages.h"

namespace ui {

namespace {

// Title of the summary page, converted once in ShowKeySummary. HelpTitle spreads the whole string,
// blanks included, over the line length, so the leading and trailing blanks take up part of that
// width along with the letters.
constexpr const char* kTitle = "               К е л ь м и р а                ";

// English lines, drawn one per help line in this order. Like the other languages' lines, each one
// goes through base::ToCp866 first.
constexpr std::initializer_list<const char*> kEnglishLines = {
    "           Exit: Press Ctrl-Z, and then - key 0.",
    "           1,2,...9 - select punkts of menu.  F - main menu (First)",
    " ], Enter, right bottom of mouse - \"Complete\" (complete operation or select,",
    "           confirm entering number or exit to up menu).",
    " [, Esc -  \"Refuse\" (refuse operation, selected object,",
    "           refuse entering number or exit to up menu).",
    " Arrows, Ctrl-arrows - move or rotate picture, R - redraw,",
    " PgUp or Shift+ - increase scale,   PgDn or Shift-  - decrease scale,",
    " Ctrl-V and number - save current scale,     V and number - return to saved scale,",
    " B - maximise scale (zoom all),              Z - zoom,",
    " Shift-2 - two windows, TAB - move between windows, X - set grid step.",
    " Ctrl-D - undo the last change of the project,  Ctrl-Y - redo it.",
    "                            Kursor control",
    "           Arrows - move kursor,  X - set kursor step,",
    "           + - increase kursor step,  - - decrease kursor step,",
    " Space, left bottom of mouse - centre of kursor, E - knot of grid,",
    "           K - input coordinates, D - input displacement from last position,",
    " P - select point, L - line, A - arc, M - polyline,",
    " C - any object (close to kursor end).",
    " T - text, U - knot of polyline.",
};

// Polish lines, with topics in the same order as the English ones. There are 22 lines, two more
// than the English list: one entry is split over two lines and one more line is added at the end.
constexpr std::initializer_list<const char*> kPolishLines = {
    "           Wyj~scie z programu: Naci~snij Ctrl-Z, a zatem - cyfr~e 0.",
    "           1,2,...9 - wyb~or punkt~ow menu.  F - menu g~l~owne (First)",
    " ], Enter, prawy przycisk myszy - \"Zako~ncz\" (koniec operacji lub",
    "           wyboru, zatwierdzenie liczby lub wyj~scie do menu wy~zej).",
    " [, Esc -  \"Odmowa\" (odrzucenie operacji, wybranego obiektu,",
    "           wpisywanej liczby lub wyj~scie do menu wy~zej).",
    " Strza~lki, Ctrl-strza~lki - przesuni~ecie lub obr~ot rysunku,",
    "           R - przerysowanie,",
    " PgUp lub Shift+ - powi~ekszenie,   PgDn lub Shift- - pomniejszenie,",
    " Ctrl-V i cyfra - zapami~etanie widoku,  V i cyfra - powr~ot do niego,",
    " B - ca~ly rysunek w oknie,              Z - powi~ekszenie okna,",
    " Shift-2 - dwa okna, TAB - nast~epne okno, X - krok siatki.",
    " Ctrl-D - cofnij ostatni~a zmian~e projektu,  Ctrl-Y - powt~orz j~a.",
    "                            Sterowanie kursorem",
    "           Strza~lki - ruch kursora,  X - krok kursora,",
    "           + - wi~ekszy krok kursora,  - - mniejszy krok kursora,",
    " Spacja, lewy przycisk myszy - ~srodek kursora, E - w~eze~l siatki,",
    "           K - wsp~o~lrz~edne, D - przesuni~ecie od ostatniego punktu,",
    " P - wyb~or punktu, L - linia, A - ~luk, M - linia ~laman~a,",
    " C - dowolny obiekt (najbli~zszy ko~ncowi kursora).",
    " T - tekst, U - w~eze~l linii ~lamanej.",
    "           ; - usu~n okraska przycisk~ow.",
};

// Russian lines, also used for any language value other than English or Polish. At 30 lines this
// is the longest list. Its empty line is drawn as a blank help line, and each line takes one line
// step below the title.
constexpr std::initializer_list<const char*> kRussianLines = {
    "  1. Включите латинскую раскладку клавиатуры.",
    "  2. Объекты выбирайте пробелом, а не Enter: Enter завершает работу.",
    "  3. Пункты меню выбирайте цифровыми клавишами 1 ... 9.",
    "  4. Не оставляйте графический курсор на экране.",
    "",
    "           Выход: Ctrl-Z, затем - цифра 0.",
    "           1,2,...9 - выбор пунктов меню.  F - главное меню",
    " ], Enter, правая кнопка мыши - \"Завершить\" (закончить операцию",
    "           или выбор, подтвердить число или выйти в верхнее меню).",
    " [, Esc - \"Отказ\" (отменить операцию, выбранный объект,",
    "           ввод числа или выйти в верхнее меню).",
    " Стрелки, Ctrl-стрелки - сдвиг или поворот изображения,",
    "           R - перерисовка,",
    " PgUp или Shift+ - крупнее,   PgDn или Shift- - мельче,",
    " Ctrl-V и цифра - запомнить вид,  V и цифра - вернуться к нему,",
    " B - всё изображение в окне,      Z - увеличить рамку,",
    " Shift-2 - два окна, TAB - следующее окно, X - шаг сетки.",
    " Ctrl-D - отменить изменение проекта,  Ctrl-Y - повторить его.",
    "                            Управление курсором",
    "           Стрелки - движение курсора,  X - шаг курсора,",
    "           Shift-стрелки вверх и вниз - движение по оси Z,",
    "           + - шаг курсора больше,  - - шаг курсора меньше,",
    "           / - включить или выключить управление мышью,",
    " Пробел, левая кнопка мыши - центр курсора, E - узел сетки,",
    "           K - ввод координат, D - смещение от последней точки,",
    " P - выбор точки, L - линия, A - дуга, M - ломаная,",
    " C - любой объект (ближайший к концу курсора).",
    " T - текст, U - узел ломаной.",
    " ; - изменение цвета фона.",
    " / - изменение типа меню.",
};

// Converts each literal on its own and in order, so each source line stays one drawn line. The
// vector is returned by value into the static that holds it.
std::vector<std::string> Converted(std::initializer_list<const char*> lines) {
  std::vector<std::string> converted;
  for (const char* line : lines) converted.push_back(base::ToCp866(line));
  return converted;
}

}  // namespace

// All three lists are converted on the first call, whatever language it asks for. Each list is
// returned by reference to a static that lives for the rest of the program.
const std::vector<std::string>& KeySummaryLines(int language) {
  static const std::vector<std::string> english = Converted(kEnglishLines);
  static const std::vector<std::string> polish = Converted(kPolishLines);
  static const std::vector<std::string> russian = Converted(kRussianLines);
  // Any language value other than base::kEnglish or base::kPolish falls through to Russian.
  if (language == base::kEnglish) return english;
  if (language == base::kPolish) return polish;
  return russian;
}

// The title is converted on the first call only. StartHelpPage has to run before anything is
// drawn, because it clears the area and resets the layout and the baseline that HelpTitle and
// HelpLine advance.
void ShowKeySummary() {
  static const std::string title = base::ToCp866(kTitle);
  StartHelpPage();
  HelpTitle(title);
  // The language is read each time the page is shown, so a changed language appears on the next
  // call.
  for (const std::string& line : KeySummaryLines(base::Language())) HelpLine(line);
  // The returned key is ignored. Any key closes the page, including an extended one, which
  // HelpPrompt reads completely.
  HelpPrompt(PressAnyKeyText());
}

}  // namespace ui
