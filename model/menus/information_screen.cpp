// The program's description screen; see information_screen.h.
#include "model/menus/information_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "base/language.h"
#include "graphics/redraw.h"
#include "graphics/window_frame.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"

namespace model {

namespace {

// The description in each language, with the same paragraphs of the same
// number of lines, so that one layout serves all three. Each inner list is one
// paragraph.
using Description = std::vector<std::vector<const char*>>;

// Paragraph and line counts, and every baseline, are read from this table alone, so the English
// and Polish tables must keep its shape: a paragraph with more lines in another language would
// have its extra lines drawn over the next paragraph.
const Description kParagraphs = {
    {"              Система проектирования деревянных домов"},
    {" "},
    {"  Программа позволяет создать модель сруба из брёвен или ", "прямоугольных брусьев."},
    {"  Вызвав пункт 1, создайте новый проект, задайте число осей продольных ",
     "и поперечных стен на виде в плане, размеры сечений брёвен и выпуск ",
     "концов. Измените координаты осей так, как требуется. "},
    {"  Вызвав пункт 2, укажите пары узлов - точек пересечения осей, между ",
     "которыми должны располагаться участки стен. По высоте в стене может ",
     "быть несколько ярусов. В каждом ярусе задаётся постоянный выпуск концов ",
     "брёвен или постоянный шаг фронтона (размер ступеньки, образованной ",
     "концами брёвен). Задайте сначала первый ярус. Потом можно будет изменить ",
     "параметры и ввести новые ярусы."},
    {"  Вызвав пункт 3, задайте оконные и дверные проёмы. Для одинаковых окон ",
     "и дверей заполните таблицу типовых проёмов. Можно использовать свободные ",
     "проёмы с произвольными размерами, а для декоративных целей - фигурные ",
     "проёмы. Разрез длинного бревна тоже условно считается проёмом. "},
    {"  Клавиши Ctrl-Q вызывают или гасят пространственное изображение сруба. "},
    {"  Пункт 7 показывает развёртки стен, пункт 8 - таблицу брёвен ",
     "с размерами, пункт 9 - схему раскроя заготовок. "},
};

// Laid out with the Russian table's counts: its paragraphs and their line counts follow that table
// one for one.
const Description kEnglishParagraphs = {
    {"              Design system for wooden houses"},
    {" "},
    {"  The program builds the model of a house of round logs or of ", "squared beams."},
    {"  With item 1, make a new project: give the number of axes of the long ",
     "and cross walls on the plan, the sections of the logs and the length ",
     "of the ends. Then move the axes to where they belong. "},
    {"  With item 2, show pairs of nodes - crossings of axes - between which ",
     "the parts of the walls stand. A wall may have several rows one above ",
     "the other. Each row has either a constant length of the log ends or a ",
     "constant gable step (the size of the step the log ends make). Give the ",
     "first row first; its values can be changed and new rows added ", "later."},
    {"  With item 3, give the window and door openings. For windows and doors ",
     "alike, fill in the table of opening types. Free openings of any size ",
     "can be used, and shaped openings for decoration. A split of a long ",
     "log also counts as an opening. "},
    {"  Ctrl-Q shows or hides the shaded picture of the house. "},
    {"  Item 7 shows the wall developments, item 8 the table of logs with ",
     "their sizes, item 9 the cutting plan of the blanks. "},
};

// Laid out with the Russian table's counts as well, so its paragraphs keep the same number of
// lines.
const Description kPolishParagraphs = {
    {"              System projektowania dom~ow drewnianych"},
    {" "},
    {"  Program tworzy model domu z bali okr~ag~lych lub z belek ", "prostok~atnych."},
    {"  Punktem 1 utw~orz nowy projekt: podaj liczb~e osi ~scian pod~lu~znych ",
     "i poprzecznych na planie, przekroje bali i d~lugo~s~c ko~nc~ow. ",
     "Potem przesu~n osie tam, gdzie powinny by~c. "},
    {"  Punktem 2 wska~z pary w~ez~l~ow - przeci~e~c osi - mi~edzy kt~orymi ",
     "stoj~a odcinki ~scian. ~Sciana mo~ze mie~c kilka poziom~ow jeden nad ",
     "drugim. Ka~zdy poziom ma sta~l~a d~lugo~s~c ko~nc~ow bali albo sta~ly ",
     "krok szczytu (wielko~s~c stopnia, kt~ory tworz~a ko~nce bali). Podaj ",
     "najpierw pierwszy poziom; jego warto~sci mo~zna p~o~zniej zmieni~c ",
     "i doda~c nowe poziomy."},
    {"  Punktem 3 podaj otwory okienne i drzwiowe. Dla jednakowych okien ",
     "i drzwi wype~lnij tablic~e typ~ow otwor~ow. Mo~zna u~zy~c otwor~ow ",
     "swobodnych o dowolnych wymiarach, a dla ozdoby - otwor~ow kszta~ltnych. ",
     "Dzielenie d~lugiego bala te~z liczy si~e jako otw~or. "},
    {"  Ctrl-Q pokazuje lub gasi cieniowany rysunek domu. "},
    {"  Punkt 7 pokazuje rozwini~ecia ~scian, punkt 8 tablic~e bali ",
     "z wymiarami, punkt 9 plan ci~ecia surowca. "},
};

// Characters of the longest line, and one to spare.
constexpr int kLineCharacters = 74;

using ConvertedDescription = std::vector<std::vector<std::string>>;

// Each line is converted to code page 866 on its own, and the paragraph grouping is kept, so the
// layout can index converted lines exactly as it indexes the source tables.
ConvertedDescription Converted(const Description& description) {
  ConvertedDescription converted;
  for (const auto& paragraph : description) {
    std::vector<std::string> lines;
    for (const char* line : paragraph) lines.push_back(base::ToCp866(line));
    converted.push_back(std::move(lines));
  }
  return converted;
}

// All three conversions happen on the first call, whatever the language. The language is read on
// every call, so a change of language shows at the next drawing. Any language other than English
// or Polish gets the Russian text.
const ConvertedDescription& Paragraphs() {
  static const ConvertedDescription russian = Converted(kParagraphs);
  static const ConvertedDescription english = Converted(kEnglishParagraphs);
  static const ConvertedDescription polish = Converted(kPolishParagraphs);
  const int language = base::Language();
  if (language == base::kEnglish) return english;
  if (language == base::kPolish) return polish;
  return russian;
}

}  // namespace

int InformationParagraphCount() { return static_cast<int>(kParagraphs.size()); }

// The tables shown give 1+1+2+3+6+4+1+2 = 20 lines in 8 paragraphs.
int InformationLineCount() {
  int lines = 0;
  for (const auto& paragraph : kParagraphs) lines += static_cast<int>(paragraph.size());
  return lines;
}

// Example, width 640 and drawingHeight 400: block = 320+310 = 630, left = 5, usable = 630,
// charWidth = 630/74 = 8. The gaps are 7*5 = 35, fitted = (400-35)/21 = 17, pitch = min(16, 17) =
// 16, charHeight = min(8, 16*3/4 = 12) = 8, and firstBaseline = 16.
InformationLayout ComputeInformationLayout(int width, int drawingHeight) {
  InformationLayout layout;
  const int block = width / 2 + 310;
  layout.left = (width - block) / 2;
  // A block about as wide as the screen gives a left edge of 1; a block wider than the screen
  // gives a negative one (width 616 gives -1). Both are pinned to 0.
  if (layout.left < 2) layout.left = 0;
  // On a narrow screen the block is cut to the room right of the left edge, so the characters
  // shrink rather than run off the screen.
  const int usable = std::min(block, width - layout.left);
  layout.charWidth = std::max(3, usable / kLineCharacters);
  // The whole page, paragraph gaps and one spare line included, stays above
  // the panel; on a roomy screen the lines are two character heights apart.
  const int gaps = (InformationParagraphCount() - 1) * layout.paragraphGap;
  // The extra line in the divisor pays for firstBaseline being one pitch down. The last baseline
  // then lies at least one pitch above drawingHeight: 16 + 19*16 + 35 = 355 in the example.
  const int fitted = (drawingHeight - gaps) / (InformationLineCount() + 1);
  layout.pitch = std::max(4, std::min(2 * layout.charWidth, fitted));
  // Three quarters of the pitch leaves a quarter of the pitch between lines, and the result is
  // capped at the character width.
  layout.charHeight = std::max(3, std::min(layout.charWidth, layout.pitch * 3 / 4));
  layout.firstBaseline = layout.pitch;
  return layout;
}

int InformationBaseline(const InformationLayout& layout, int paragraph, int line) {
  int before = 0;
  for (int p = 0; p < paragraph && p < InformationParagraphCount(); ++p) {
    before += static_cast<int>(kParagraphs[static_cast<std::size_t>(p)].size());
  }
  return layout.firstBaseline + (before + line) * layout.pitch + paragraph * layout.paragraphGap;
}

// The whole screen is cleared and made the viewport, because the page covers the picture. The text
// height is limited to two pixels above the panel's top, so the page stays clear of the menu
// panel.
void DrawInformationScreen() {
  const int width = platform::GetMaxX();
  const int height = platform::GetMaxY();
  // The screen areas are computed before the panel's top is read for the drawing height below.
  graphics::ComputeScreenAreas();
  const ui::MenuState& menu = ui::TheMenuState();
  graphics::ClearScreenRect(0, 0, width - 1, height - 1);
  platform::SetViewPort(0, 0, width - 1, height - 1);
  platform::SetColor(menu.colours.textColour);
  const InformationLayout layout = ComputeInformationLayout(width, menu.layout.panelTop - 2);
  const auto& paragraphs = Paragraphs();
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    for (std::size_t line = 0; line < paragraphs[p].size(); ++line) {
      platform::TextAt(paragraphs[p][line], layout.left,
                       InformationBaseline(layout, static_cast<int>(p), static_cast<int>(line)),
                       layout.charHeight, layout.charWidth);
    }
  }
}

// The key read only ends the wait; its value is dropped.
void ShowStartupInformation() {
  DrawInformationScreen();
  ui::ShowStatusLine(0, ui::PressAnyKeyText());
  ui::ReadAnswerKey();
}

// The description has erased the picture, so it is drawn again before the menu carries on.
void ShowInformation() {
  ShowStartupInformation();
  graphics::Redraw();
}

}  // namespace model
