// The interface guide; see interface_guide.h.
#include "ui/interface_guide.h"

#include <array>
#include <initializer_list>

#include "base/code_pages.h"
#include "base/language.h"
#include "ui/help_page.h"

namespace ui {

namespace {

// Source form of one guide page, kept as string literals until Converted turns it into a
// GuidePage.
struct GuideText {
  // Drawn as the first help line and followed by a blank line. An empty title still uses those two
  // line steps, so the text of a continuation page starts at the same height as the text of the
  // page before it.
  const char* title;
  // Drawn one per help line, in this order, after the title and the blank line. The list may have
  // any length, but each entry takes one line step of the page.
  std::initializer_list<const char*> lines;
};

// Lines of at most 68 characters, as the page lays them out.
const std::array<GuideText, kGuidePages> kRussianGuide = {{
    {"                    Особенности интерфейса",
     {
         "  Программа управляется в основном с клавиатуры. Внизу окна",
         "находится панель меню: в ней всегда показано контекстное меню",
         "текущей команды, и каждый пункт имеет номер. Нажатие цифры сразу",
         "выполняет пункт, без перемещения мыши и поиска кнопок.",
         "  Меню вложены друг в друга: пункт главного меню открывает меню",
         "команды, а из него можно вернуться назад одной клавишей. Буквы в",
         "скобках у пунктов главного меню вызывают их из любого подменю.",
         "  Клавиши управления изображением (сдвиг, поворот, масштаб,",
         "перерисовка) действуют в любом меню и при вводе чисел, так что",
         "смотреть на дом можно, не прерывая начатую операцию.",
         "  Мышь служит указкой: левая кнопка равна пробелу, правая -",
         "клавише Enter, колесо меняет масштаб.",
     }},
    {"                    Выход из программы",
     {
         "  Чтобы закончить работу, нажмите Ctrl-Z. На панели появится",
         "вопрос: 1 - вывести проект в файл, 0 - выход.",
         "  Цифра 0 завершает работу программы. Цифра 1 записывает проект",
         "в файл (имя, затем заголовок) и оставляет программу открытой.",
         "  Тот же вопрос задаёт пункт 3 меню файлов (пункт 4 главного меню).",
         "  Проект автоматически не сохраняется: несохранённые изменения",
         "при выходе теряются.",
         "  Окно можно закрыть и кнопкой закрытия окна. Программа спросит,",
         "закончить ли работу; только ответ \"Да\" закрывает окно.",
     }},
    {"                    Управление изображением",
     {
         "  Стрелки поворачивают изображение, Ctrl-стрелки сдвигают его.",
         "Каждое нажатие поворачивает изображение на 15 градусов.",
         "  Shift-стрелки поворачивают изображение вокруг третьей оси.",
         "  Page Up увеличивает масштаб, Page Down уменьшает его.",
         "  B показывает всё изображение в окне целиком.",
         "  Z увеличивает выбранную рамкой часть изображения.",
         "  R перерисовывает изображение.",
         "  Запятая: стрелки поворачивают, Ctrl-стрелки сдвигают.",
         "  Точка: стрелки сдвигают на четверть окна, Ctrl-стрелки",
         "поворачивают.",
         "  Shift-запятая: поворот на 5 градусов за одно нажатие.",
         "  Shift-точка: сдвиг на восьмую часть окна.",
     }},
    {"                      Управляющие клавиши",
     {
         "  Цифры 1 ... 9 выбирают пункты меню с этими номерами.",
         "  Клавиши \"]\", Enter и правая кнопка мыши означают \"Завершить\":",
         "закончить операцию или выбор объектов, подтвердить введённое",
         "число, выйти в предыдущее меню.",
         "  Клавиши \"[\", Esc означают \"Отказ\": отменить операцию или",
         "выбранный объект, отказаться от ввода числа, выйти в предыдущее",
         "меню.",
         "  При вводе числа Enter принимает его, пустой ввод оставляет",
         "прежнее значение, Esc отменяет ввод.",
     }},
    {"                    Переход в другое меню",
     {
         "  Клавиши \"[\", \"]\", Esc и Enter возвращают в предыдущее меню.",
         "  Клавиша F сразу возвращает в главное меню.",
         "  Буквы в скобках в пунктах главного меню (например, [Q]) вызывают",
         "эти пункты из любого подменю: не нужно сначала выходить наверх.",
         "  Ctrl-V и цифра запоминают текущий вид под этим номером.",
         "  V и цифра возвращают запомненный вид.",
         "  Ctrl-D отменяет последнее изменение проекта, Ctrl-Y повторяет",
         "отменённое; панель пишет, что отменено. В открытом редакторе",
         "Ctrl-D сначала закрывает его, как Esc. Сохраняется 128 шагов.",
         "  Undo: Ctrl-D, redo: Ctrl-Y.  Cofnij: Ctrl-D, powt~orz: Ctrl-Y.",
     }},
    {"                              Выбор курсором",
     {
         "  Точки и объекты указываются графическим курсором - перекрестием",
         "в окне изображения.",
         "  Курсор движется в рабочей плоскости. На плане это плоскость",
         "пола, при работе со стеной - плоскость этой стены. Оси рабочей",
         "плоскости и её сетка показаны в окне.",
         "  Команда, которой нужна точка или объект, пишет подсказку на",
         "панели и ждёт, пока курсор не будет поставлен и выбор не",
         "подтверждён.",
     }},
    {"",
     {
         "  Клавиши курсора:",
         "  Стрелки двигают курсор вдоль местных осей X и Y плоскости.",
         "  Shift-стрелки вверх и вниз двигают курсор вдоль оси Z.",
         "  \"+\" увеличивает шаг курсора, \"-\" уменьшает его.",
         "  \"/\" отключает курсор от мыши и подключает снова.",
         "  End возвращает курсор в рабочую плоскость.",
         "  Координаты курсора показаны в правом нижнем углу окна.",
     }},
    {"",
     {
         "  Клавиши выбора объектов:",
         "  Пробел или левая кнопка мыши - центр курсора; если команде нужен",
         "объект определённого вида, берётся ближайший объект этого вида.",
         "  K или G - ввод координат точки с клавиатуры.",
         "  Буквы выбирают ближайший к курсору объект:",
         "  J - узел (пересечение осей),  I - ось стены,  W - стена,",
         "  Q - проём,  H - бревно,  N - нагель,  L - балка.",
         "  Выбранный объект мигает, точка привязывается к его линии.",
         "  Esc или [ - отказ от выбора.",
         "  Буквы E, P, A, M, S, C и U, привычные в чертёжных программах,",
         "здесь объектов не выбирают.",
     }},
}};

// English pages, with topics in the same order as the Russian ones. The same page number selects
// the same index in whichever array the language picks. kGuidePages fixes each array at eight
// entries, and each of the eight initializers here fills one of them.
const std::array<GuideText, kGuidePages> kEnglishGuide = {{
    {"                    The interface",
     {
         "  The program is worked mostly from the keyboard. At the bottom",
         "of the window is the menu panel: it always shows the menu of the",
         "current command, and every item has a number. A digit carries out",
         "its item at once, without moving the mouse to look for buttons.",
         "  Menus lie inside one another: an item of the main menu opens the",
         "command's menu, and one key takes you back. The letters in",
         "brackets on the main menu's items open them from any submenu.",
         "  The picture keys (shift, turn, scale, redraw) work in every",
         "menu and while a number is typed, so the house can be looked at",
         "without breaking off the operation in hand.",
         "  The mouse is a pointer: its left button is the space bar, its",
         "right button the Enter key, its wheel changes the scale.",
     }},
    {"                    Leaving the program",
     {
         "  To end the work, press Ctrl-Z. The panel asks:",
         "1 - save the project to a file, 0 - exit.",
         "  Digit 0 ends the program. Digit 1 writes the project to a",
         "file (its name, in Russian and Polish also a title) and keeps",
         "the program open.",
         "  Item 3 of the file menu (item 4 of the main menu) asks the same.",
         "  The project is not saved by itself: changes not saved are",
         "lost on leaving.",
         "  The window's close button asks whether to end the work; only",
         "the answer \"Yes\" closes the window.",
     }},
    {"                    Moving the picture",
     {
         "  Arrows turn the picture, Ctrl-arrows shift it.",
         "Each press turns the picture by 15 degrees.",
         "  Shift-arrows turn the picture about the third axis.",
         "  Page Up enlarges the scale, Page Down reduces it.",
         "  B shows the whole picture in the window.",
         "  Z enlarges the part of the picture chosen with a frame.",
         "  R draws the picture again.",
         "  Comma: arrows turn, Ctrl-arrows shift.",
         "  Full stop: arrows shift by a quarter of the window,",
         "Ctrl-arrows turn.",
         "  Shift-comma: a turn of 5 degrees a press.",
         "  Shift-full stop: a shift of an eighth of the window.",
     }},
    {"                      Command keys",
     {
         "  Digits 1 ... 9 choose the menu items of those numbers.",
         "  The keys \"]\", Enter and the right mouse button mean \"Done\":",
         "end the operation or the choice of objects, accept the number",
         "typed, go back to the previous menu.",
         "  The keys \"[\" and Esc mean \"Cancel\": abandon the operation",
         "or the chosen object, abandon the number typed, go back to the",
         "previous menu.",
         "  While a number is typed, Enter accepts it, an empty entry keeps",
         "the old value, Esc abandons the entry.",
     }},
    {"                    Going to another menu",
     {
         "  The keys \"[\", \"]\", Esc and Enter go back to the previous menu.",
         "  The key F goes straight back to the main menu.",
         "  The letters in brackets on the main menu's items (such as [Q])",
         "open those items from any submenu: no need to go up first.",
         "  Ctrl-V and a digit keep the current view under that number.",
         "  V and a digit bring the kept view back.",
     }},
    {"                              Pointing with the cursor",
     {
         "  Points and objects are shown with the graphic cursor, the cross",
         "in the picture window.",
         "  The cursor moves in the working plane. On the plan it is the",
         "floor's plane, when a wall is worked on the plane of that wall.",
         "The axes of the working plane and its grid show in the window.",
         "  A command that needs a point or an object writes its prompt on",
         "the panel and waits until the cursor is placed and the choice",
         "confirmed.",
     }},
    {"",
     {
         "  Cursor keys:",
         "  Arrows move the cursor along the plane's own X and Y axes.",
         "  Shift-arrows up and down move the cursor along the Z axis.",
         "  \"+\" makes the cursor step larger, \"-\" makes it smaller.",
         "  \"/\" takes the cursor off the mouse and puts it back.",
         "  End brings the cursor back to the working plane.",
         "  The cursor's coordinates show in the window's lower right corner.",
     }},
    {"",
     {
         "  Keys that choose objects:",
         "  Space or the left mouse button - the cursor's centre; when the",
         "command needs an object of one kind, the nearest of that kind.",
         "  K or G - a point's coordinates typed on the keyboard.",
         "  Letters choose the object nearest the cursor:",
         "  J - node (crossing of axes),  I - wall axis,  W - wall,",
         "  Q - opening,  H - log,  N - dowel,  L - beam.",
         "  The chosen object blinks, the point snaps to its line.",
         "  Esc or [ - abandon the choice.",
         "  The letters E, P, A, M, S, C and U, usual in drawing programs,",
         "choose no objects here.",
     }},
}};

// Polish pages, indexed like the other two. They go through the same base::ToCp866 conversion
// before they are drawn, so their text is kept here in the form that conversion takes as input.
const std::array<GuideText, kGuidePages> kPolishGuide = {{
    {"                    Interfejs programu",
     {
         "  Programem steruje si~e g~l~ownie z klawiatury. U do~lu okna",
         "jest panel menu: zawsze pokazuje menu bie~z~acego polecenia,",
         "a ka~zdy punkt ma numer. Cyfra od razu wykonuje punkt, bez",
         "ruchu myszy i szukania przycisk~ow.",
         "  Menu s~a zagnie~zd~zone: punkt menu g~l~ownego otwiera menu",
         "polecenia, a jeden klawisz wraca z niego. Litery w nawiasach",
         "przy punktach menu g~l~ownego otwieraj~a je z ka~zdego podmenu.",
         "  Klawisze rysunku (przesuni~ecie, obr~ot, skala, przerysowanie)",
         "dzia~laj~a w ka~zdym menu i przy wpisywaniu liczb, wi~ec dom",
         "mo~zna ogl~ada~c bez przerywania rozpocz~etej operacji.",
         "  Mysz jest wska~znikiem: lewy przycisk to spacja, prawy -",
         "klawisz Enter, k~o~lko zmienia skal~e.",
     }},
    {"                    Wyj~scie z programu",
     {
         "  Aby zako~nczy~c prac~e, naci~snij Ctrl-Z. Panel zapyta:",
         "1 - zapis projektu do pliku, 0 - wyj~scie.",
         "  Cyfra 0 ko~nczy program. Cyfra 1 zapisuje projekt do pliku",
         "(nazwa, potem nag~l~owek) i zostawia program otwarty.",
         "  To samo pytanie zadaje punkt 3 menu plik~ow (punkt 4 menu",
         "g~l~ownego).",
         "  Projekt nie zapisuje si~e sam: niezapisane zmiany gin~a",
         "przy wyj~sciu.",
         "  Okno mo~zna zamkn~a~c te~z przyciskiem zamkni~ecia. Program",
         "zapyta o koniec pracy; tylko odpowied~z \"Tak\" zamyka okno.",
     }},
    {"                    Sterowanie rysunkiem",
     {
         "  Strza~lki obracaj~a rysunek, Ctrl-strza~lki go przesuwaj~a.",
         "Ka~zde naci~sni~ecie obraca rysunek o 15 stopni.",
         "  Shift-strza~lki obracaj~a rysunek wok~o~l trzeciej osi.",
         "  Page Up powi~eksza skal~e, Page Down j~a zmniejsza.",
         "  B pokazuje ca~ly rysunek w oknie.",
         "  Z powi~eksza cz~e~s~c rysunku wybran~a ramk~a.",
         "  R przerysowuje rysunek.",
         "  Przecinek: strza~lki obracaj~a, Ctrl-strza~lki przesuwaj~a.",
         "  Kropka: strza~lki przesuwaj~a o ~cwier~c okna, Ctrl-strza~lki",
         "obracaj~a.",
         "  Shift-przecinek: obr~ot o 5 stopni na naci~sni~ecie.",
         "  Shift-kropka: przesuni~ecie o ~osm~a cz~e~s~c okna.",
     }},
    {"                      Klawisze steruj~ace",
     {
         "  Cyfry 1 ... 9 wybieraj~a punkty menu o tych numerach.",
         "  Klawisze \"]\", Enter i prawy przycisk myszy to \"Zako~ncz\":",
         "koniec operacji lub wyboru obiekt~ow, zatwierdzenie liczby,",
         "powr~ot do poprzedniego menu.",
         "  Klawisze \"[\" i Esc to \"Odmowa\": odrzucenie operacji lub",
         "wybranego obiektu, rezygnacja z liczby, powr~ot do poprzedniego",
         "menu.",
         "  Przy wpisywaniu liczby Enter j~a przyjmuje, pusty wpis zostawia",
         "dawn~a warto~s~c, Esc odrzuca wpis.",
     }},
    {"                    Przej~scie do innego menu",
     {
         "  Klawisze \"[\", \"]\", Esc i Enter wracaj~a do poprzedniego menu.",
         "  Klawisz F wraca od razu do menu g~l~ownego.",
         "  Litery w nawiasach w punktach menu g~l~ownego (np. [Q])",
         "otwieraj~a te punkty z ka~zdego podmenu, bez wychodzenia w g~or~e.",
         "  Ctrl-V i cyfra zapami~etuj~a bie~z~acy widok pod tym numerem.",
         "  V i cyfra przywracaj~a zapami~etany widok.",
     }},
    {"                              Wskazywanie kursorem",
     {
         "  Punkty i obiekty wskazuje si~e kursorem graficznym - krzy~zem",
         "w oknie rysunku.",
         "  Kursor porusza si~e w p~laszczy~znie roboczej. Na planie jest",
         "to p~laszczyzna pod~logi, przy pracy ze ~scian~a - p~laszczyzna",
         "tej ~sciany. Osie p~laszczyzny i jej siatka s~a w oknie.",
         "  Polecenie, kt~ore potrzebuje punktu lub obiektu, pisze podpowied~z",
         "na panelu i czeka, a~z kursor zostanie ustawiony, a wyb~or",
         "zatwierdzony.",
     }},
    {"",
     {
         "  Klawisze kursora:",
         "  Strza~lki przesuwaj~a kursor wzd~lu~z osi X i Y p~laszczyzny.",
         "  Shift-strza~lki w g~or~e i w d~o~l przesuwaj~a kursor wzd~lu~z osi Z.",
         "  \"+\" zwi~eksza krok kursora, \"-\" go zmniejsza.",
         "  \"/\" od~l~acza kursor od myszy i pod~l~acza go znowu.",
         "  End przywraca kursor do p~laszczyzny roboczej.",
         "  Wsp~o~lrz~edne kursora s~a w prawym dolnym rogu okna.",
     }},
    {"",
     {
         "  Klawisze wyboru obiekt~ow:",
         "  Spacja lub lewy przycisk myszy - ~srodek kursora; gdy polecenie",
         "potrzebuje obiektu danego rodzaju, bierze najbli~zszy taki obiekt.",
         "  K lub G - wsp~o~lrz~edne punktu z klawiatury.",
         "  Litery wybieraj~a obiekt najbli~zszy kursorowi:",
         "  J - w~eze~l (przeci~ecie osi),  I - o~s ~sciany,  W - ~sciana,",
         "  Q - otw~or,  H - bal,  N - ko~lek,  L - belka.",
         "  Wybrany obiekt miga, punkt przyci~aga si~e do jego linii.",
         "  Esc lub [ - rezygnacja z wyboru.",
         "  Litery E, P, A, M, S, C i U, znane z program~ow rysunkowych,",
         "nie wybieraj~a tu obiekt~ow.",
     }},
}};

// Trilingual prompts: the help page shows the current language's field.
std::string PromptFor(int page) {
  // Prompt for page 1. It has no back choice because NextGuidePage keeps page 1 on key 1. All
  // three prompts are reached and converted on the first call, whatever page it asks for, and are
  // returned by value on every call after that.
  static const std::string first = base::ToCp866(
      " Нажмите клавишу: пробел - дальше, Esc-закончить;"
      " Press a key: space - next, Esc - end;"
      " Naci~snij klawisz: spacja - dalej, Esc - koniec");
  // Prompt for the pages between the first and the last, 2 to 7 with eight pages, offering both
  // directions.
  static const std::string middle = base::ToCp866(
      " Нажмите клавишу: пробел - дальше, 1-назад, Esc-закончить;"
      " Press a key: space - next, 1 - back, Esc - end;"
      " Naci~snij klawisz: spacja - dalej, 1 - wstecz, Esc - koniec");
  // Prompt for the last page. It has no next choice because, in NextGuidePage, any key there other
  // than 1 or Escape ends the guide.
  static const std::string last = base::ToCp866(
      " Нажмите клавишу: 1-назад, Esc-закончить;"
      " Press a key: 1 - back, Esc - end;"
      " Naci~snij klawisz: 1 - wstecz, Esc - koniec");
  // Page numbers outside 1 to kGuidePages, such as 0 or 9, fall through to the middle prompt.
  // InterfaceGuidePage clamps such numbers instead.
  if (page == 1) return first;
  if (page == kGuidePages) return last;
  return middle;
}

// Builds the code page 866 form of one language's pages. Each page keeps its index, and its title
// is converted even when it is empty. Its lines are appended in order to a vector that starts
// empty, because converted is default-constructed.
std::array<GuidePage, kGuidePages> Converted(const std::array<GuideText, kGuidePages>& guide) {
  std::array<GuidePage, kGuidePages> converted;
  for (std::size_t i = 0; i < guide.size(); ++i) {
    converted[i].title = base::ToCp866(guide[i].title);
    // Each literal is converted on its own, so one source line stays one drawn help line after
    // conversion.
    for (const char* line : guide[i].lines) converted[i].lines.push_back(base::ToCp866(line));
  }
  return converted;
}

}  // namespace

// Returns a reference into a function-local static array, so the reference stays valid for the
// rest of the program.
const GuidePage& InterfaceGuidePage(int page, int language) {
  // All three languages are converted on the first call, whatever language it asks for, because
  // each static declaration is reached in turn. Later calls only choose among them. The language
  // guarantees that this first initialization runs once, even when calls happen at the same time.
  static const std::array<GuidePage, kGuidePages> russian = Converted(kRussianGuide);
  static const std::array<GuidePage, kGuidePages> english = Converted(kEnglishGuide);
  static const std::array<GuidePage, kGuidePages> polish = Converted(kPolishGuide);
  // base::kEnglish selects English and base::kPolish selects Polish. Any other value, including
  // one out of range, selects Russian.
  const auto& pages =
      language == base::kEnglish ? english : (language == base::kPolish ? polish : russian);
  // Clamps the 1-based page to a 0-based index. Page 3 gives index 2. Page 0 or -5 gives index 0,
  // the first page. Page 9 gives index 7, the last page. As a result, no page number reads past
  // the array.
  const int index = page < 1 ? 0 : (page > kGuidePages ? kGuidePages - 1 : page - 1);
  return pages[static_cast<std::size_t>(index)];
}

// Reads base::Language() on every call, so a change of language takes effect on the next page the
// guide draws.
const GuidePage& InterfaceGuidePage(int page) { return InterfaceGuidePage(page, base::Language()); }

// Maps the key read by HelpPrompt to the next page number. A result of 0 means the guide ends.
int NextGuidePage(int page, unsigned char key) {
  // 27 is the Escape code (kEscape in key_codes.h). It ends the guide from any page, including
  // page 1.
  if (key == 27) return 0;
  // This compares with the digit character '1', not the value 1. Page 4 goes to 3, and page 1
  // stays on 1. Any page at or below 1 returns 1.
  if (key == '1') return page > 1 ? page - 1 : 1;
  // Every other key moves forward. That includes space, letters and the 0 that HelpPrompt returns
  // for an extended key such as an arrow. Page 5 gives 6, and page 8 gives 0, which closes the
  // guide. A page above kGuidePages also gives 0.
  return page < kGuidePages ? page + 1 : 0;
}

// Repeats draw, prompt and step. The page number is the only state. It starts at 1 because
// NextGuidePage uses 0 to mean the end.
void ShowInterfaceGuide(std::vector<int>* shown) {
  int page = 1;
  while (page != 0) {
    // Recorded before the page is drawn, so paging back and forth appends repeats in the order the
    // pages are seen. For example, space on page 1, then 1 on page 2, then Escape records 1, 2, 1.
    if (shown != nullptr) shown->push_back(page);
    const GuidePage& text = InterfaceGuidePage(page);
    // Has to come before the lines are drawn. It clears the area, computes the layout again from
    // the area's size and resets the baseline to the page start, which HelpLine then advances.
    StartHelpPage();
    // HelpLine moves down one line step before it draws, so the title sits one step below the page
    // start. The title is drawn as an ordinary line in square cells, not with HelpTitle.
    HelpLine(text.title);
    // Blank line after the title, drawn on continuation pages as well.
    HelpLine("");
    for (const std::string& line : text.lines) HelpLine(line);
    // The prompt is chosen for the page just drawn, and the key read at that prompt decides the
    // next page. The loop exits when NextGuidePage returns 0.
    page = NextGuidePage(page, HelpPrompt(PromptFor(page)));
  }
}

}  // namespace ui
