// Help page layout and lines; see help_page.h.
#include "ui/help_page.h"

#include <algorithm>

#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"

namespace ui {

namespace {

constexpr int kCharactersPerLine = 68;
constexpr int kLinesPerPage = 33;

}  // namespace

// The line is about 70 % of the width. For example, a window 640 wide and 400 high gives
// lineLength 448, left 96, charSize 448/68 − 1 = 5, lineStep 12 and a starting baseline of 17.
HelpPageLayout ComputeHelpPageLayout(int width, int height) {
  HelpPageLayout page;
  page.lineLength = width / 5 + width / 2;
  page.left = (width - page.lineLength) / 2;
  // Margins under 2 pixels are dropped to 0.
  if (page.left < 2) page.left = 0;
  // A very small window still draws something readable rather than nothing.
  page.charSize = std::max(1, page.lineLength / kCharactersPerLine - 1);
  page.lineStep = std::max(1, height / kLinesPerPage);
  page.baseline = page.lineStep + 5;
  return page;
}

HelpPageLayout& TheHelpPage() {
  static HelpPageLayout page;
  return page;
}

// Must run before HelpLine and HelpTitle: it resets their baseline to the top and clears
// everything above the panel, whose top sets the page height.
void StartHelpPage() {
  const MenuState& menu = TheMenuState();
  const int width = platform::GetMaxX();
  const int height = menu.layout.panelTop;
  TheHelpPage() = ComputeHelpPageLayout(width, height);
  platform::SetBackgroundScheme(menu.colours.panelScheme);
  platform::SetViewPort(0, 0, width - 1, height - 1);
  platform::SetColor(0);
  platform::FillBackground(0, 0, width, height);
  platform::ClearRect(0, 0, width - 1, height - 1);
  platform::SetLineStyle(0, 0, 1);
  platform::SetColor(menu.colours.textColour);
}

// The baseline advances before drawing, so the first line lands one step below the start, at 29 in
// the example above.
void HelpLine(std::string_view text) {
  HelpPageLayout& page = TheHelpPage();
  page.baseline += page.lineStep;
  platform::SetColor(TheMenuState().colours.textColour);
  platform::TextAt(text, page.left, page.baseline, page.charSize, page.charSize);
}

// A title is one lineStep tall and spread over the line: 20 characters over 448 pixels get 22
// pixels each. The max keeps an empty title from dividing by zero. Five extra pixels separate the
// title from the text after it.
void HelpTitle(std::string_view text) {
  HelpPageLayout& page = TheHelpPage();
  page.baseline += page.lineStep;
  const int cells = std::max<int>(1, static_cast<int>(text.size()));
  platform::SetColor(TheMenuState().colours.textColour);
  platform::TextAt(text, page.left, page.baseline, page.lineStep, page.lineLength / cells);
  page.baseline += 5;
}

unsigned char HelpPrompt(std::string_view prompt) {
  ShowStatusLine(0, prompt);
  return ReadAnswerKey();
}

}  // namespace ui
