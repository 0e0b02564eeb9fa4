// Panel lines and answer conventions; see panel_messages.h.
#include "ui/panel_messages.h"

#include <cstdio>
#include <cstdlib>

#include "base/code_pages.h"
#include "ui/menu_drawing.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/window.h"
#include "ui/trilingual_text.h"

namespace ui {

const std::string& PressAnyKeyText() {
  // The function-local static is converted to code page 866 once, on the first call.
  static const std::string text =
      base::ToCp866(" Нажмите любую клавишу;Press any key; Naci~snij dowolny klawisz");
  return text;
}

void ClearMenuPanel() {
  const MenuState& state = TheMenuState();
  // The panel starts two rows above panelTop and reaches the last pixel row and column.
  const int top = state.layout.panelTop - 2;
  const int right = platform::GetMaxX() - 1;
  const int bottom = platform::GetMaxY() - 1;
  platform::SetBackgroundScheme(state.colours.panelScheme);
  platform::SetViewPort(0, top, right, bottom);
  ClearPanelArea();
  platform::SetColor(state.colours.textColour);
}

namespace {

void DrawStatusLine(int line, std::string_view shown) {
  // Any line outside 0 … kPanelLines-1 stops the program here. That check guards the panelLines
  // index in ShowStatusLine and ShowVerbatimLine.
  if (line < 0 || line >= kPanelLines) {
    std::fprintf(stderr, "kelmira: panel line %d outside 0..%d\n", line, kPanelLines - 1);
    std::abort();
  }
  const MenuState& state = TheMenuState();
  if (line == 0) ClearMenuPanel();
  ClipToPanelLines();
  platform::SetColor(state.colours.textColour);
  DrawPanelText(shown, 1, PanelLineBaseline(line), state.layout.charWidth);
  RestoreDrawingViewport();
}

}  // namespace

void ShowStatusLine(int line, std::string_view text) {
  // Only the current language's field is drawn, but the whole trilingual text is stored, so
  // RestorePanelLines can draw it again in another language.
  DrawStatusLine(line, SelectLanguageField(text));
  TheMenuState().panelLines[static_cast<std::size_t>(line)] = std::string(text);
}

void ShowNotice(std::string_view text) {
  ShowStatusLine(0, text);
  TheMenuState().notice = std::string(text);
}

void ShowVerbatimLine(int line, std::string_view text) {
  DrawStatusLine(line, text);
  TheMenuState().panelLines[static_cast<std::size_t>(line)].clear();
}

PanelLineTexts RememberPanelLines() { return TheMenuState().panelLines; }

void RestorePanelLines(const PanelLineTexts& lines) {
  for (int line = 0; line < kPanelLines; ++line) {
    ShowStatusLine(line, lines[static_cast<std::size_t>(line)]);
  }
}

unsigned char ReadAnswerKey() {
  const unsigned char key = platform::ReadKey();
  // The second code of an extended key is taken here and 0 is returned.
  if (key == 0) platform::ReadKey();
  return key;
}

bool IsYesKey(unsigned char key) { return key == 'Y' || key == 'y'; }

bool AskYesNo(int line, std::string_view question) {
  ShowStatusLine(line, question);
  return IsYesKey(ReadAnswerKey());
}

bool AskCloseOnPanel() {
  static const std::string question =
      base::ToCp866(" Закончить работу? (Y/N); End the program? (Y/N); Zako~nczy~c prac~e? (Y/N)");
  // Any key but "Y" or "y" counts as no; the menu is then drawn again over the question.
  if (AskYesNo(0, question)) return true;
  DrawMenu();
  return false;
}

unsigned char ShowMessageAndWait(std::string_view message) {
  ShowStatusLine(0, message);
  ShowStatusLine(1, PressAnyKeyText());
  return ReadAnswerKey();
}

void ShowFailureAndWait(std::string_view heading, std::string_view detail) {
  ShowStatusLine(0, heading);
  ShowStatusLine(1, detail);
  ShowStatusLine(2, PressAnyKeyText());
  ReadAnswerKey();
}

void ShowMessageLine(std::string_view text) { ShowStatusLine(0, text); }

}  // namespace ui
