// The program's description screen; see information_screen.h.
#include "model/menus/information_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "graphics/redraw.h"
#include "graphics/window_frame.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"

namespace model {

namespace {

// The description is always Russian. Each inner list is one paragraph.
const std::vector<std::vector<const char*>> kParagraphs = {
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

// Characters of the longest line, and one to spare.
constexpr int kLineCharacters = 74;

const std::vector<std::vector<std::string>>& Paragraphs() {
  static const std::vector<std::vector<std::string>> paragraphs = [] {
    std::vector<std::vector<std::string>> converted;
    for (const auto& paragraph : kParagraphs) {
      std::vector<std::string> lines;
      for (const char* line : paragraph) lines.push_back(base::ToCp866(line));
      converted.push_back(std::move(lines));
    }
    return converted;
  }();
  return paragraphs;
}

}  // namespace

int InformationParagraphCount() { return static_cast<int>(kParagraphs.size()); }

int InformationLineCount() {
  int lines = 0;
  for (const auto& paragraph : kParagraphs) lines += static_cast<int>(paragraph.size());
  return lines;
}

InformationLayout ComputeInformationLayout(int width, int drawingHeight) {
  InformationLayout layout;
  const int block = width / 2 + 310;
  layout.left = (width - block) / 2;
  if (layout.left < 2) layout.left = 0;
  const int usable = std::min(block, width - layout.left);
  layout.charWidth = std::max(3, usable / kLineCharacters);
  // The whole page, paragraph gaps and one spare line included, stays above
  // the panel; on a roomy screen the lines are two character heights apart.
  const int gaps = (InformationParagraphCount() - 1) * layout.paragraphGap;
  const int fitted = (drawingHeight - gaps) / (InformationLineCount() + 1);
  layout.pitch = std::max(4, std::min(2 * layout.charWidth, fitted));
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

void DrawInformationScreen() {
  const int width = platform::GetMaxX();
  const int height = platform::GetMaxY();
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

void ShowStartupInformation() {
  static const std::string pressAnyKey = base::ToCp866(" Нажмите любую клавишу");
  DrawInformationScreen();
  ui::ShowStatusLine(0, pressAnyKey);
  ui::ReadAnswerKey();
}

void ShowInformation() {
  ShowStartupInformation();
  graphics::Redraw();
}

}  // namespace model
