// Design warnings on the panel; see design_warnings.h.
#include "model/menus/design_warnings.h"

#include "base/code_pages.h"
#include "model/design_checks.h"
#include "model/project.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// Each warning starts with "***" so it stands out among the other panel lines.
struct Texts {
  std::string aboveWall = base::ToCp866(
      " *** Проем выше последнего венца стены;"
      " *** The opening reaches above the wall's last course;"
      " *** Otw~or si~ega ponad ostatni wieniec ~sciany");
  std::string overlaps = base::ToCp866(
      " *** Проем перекрывает другой проем стены;"
      " *** The opening overlaps another opening of the wall;"
      " *** Otw~or zachodzi na inny otw~or ~sciany");
  std::string pastEnds = base::ToCp866(
      " *** Проем выходит за концы стены;"
      " *** The opening runs past the wall's ends;"
      " *** Otw~or wychodzi poza ko~nce ~sciany");
  std::string dowelOutside = base::ToCp866(
      " *** Нагель выходит за венцы стены;"
      " *** The dowel runs outside the wall's courses;"
      " *** Tybel wychodzi poza wie~nce ~sciany");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

}  // namespace

// OpeningWarnings returns bit flags, and each set flag adds its line in a fixed order. For
// example, kOpeningAboveWall together with kOpeningPastWallEnds gives two lines, the above-wall
// line first.
std::vector<std::string> OpeningWarningLines(int w, int k) {
  const int warnings = OpeningWarnings(TheProject(), w, k);
  std::vector<std::string> lines;
  if ((warnings & kOpeningAboveWall) != 0) lines.push_back(TheTexts().aboveWall);
  if ((warnings & kOpeningOverlaps) != 0) lines.push_back(TheTexts().overlaps);
  if ((warnings & kOpeningPastWallEnds) != 0) lines.push_back(TheTexts().pastEnds);
  return lines;
}

// The dowel check is a single yes/no, so the result has at most one line.
std::vector<std::string> DowelWarningLines(int w, int k) {
  std::vector<std::string> lines;
  if (DowelOutsideCourses(TheProject(), w, k)) lines.push_back(TheTexts().dowelOutside);
  return lines;
}

void ShowDesignWarnings(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  int line = 0;
  for (const std::string& text : lines) {
    if (line < ui::kPanelLines - 1) ui::ShowStatusLine(line++, text);
  }
  // The prompt goes right below the last shown warning.
  ui::ShowStatusLine(line, ui::PressAnyKeyText());
  // The editors call this after their redraw, so the changed object is on screen while the user
  // reads. The record stays as stored whatever key is pressed.
  ui::ReadAnswerKey();
}

}  // namespace model
