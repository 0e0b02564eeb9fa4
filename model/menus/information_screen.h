// The program's description: a page of Russian text on a cleared screen,
// shown once at start-up and again from the information menu.
#pragma once

namespace model {

// Placement of the text block for a client area `width` pixels wide whose
// drawing area ends at `drawingHeight`.
struct InformationLayout {
  int left = 0;       // left edge of every line
  int charWidth = 0;  // pixels per character
  int charHeight = 0;
  int pitch = 0;         // baseline to baseline inside a paragraph
  int paragraphGap = 5;  // extra pixels before every paragraph but the first
  int firstBaseline = 0;
};

InformationLayout ComputeInformationLayout(int width, int drawingHeight);

// Number of paragraphs and lines of the description (for tests and layout).
int InformationParagraphCount();
int InformationLineCount();

// Baseline of line `line` (0-based) of paragraph `paragraph` (0-based).
int InformationBaseline(const InformationLayout& layout, int paragraph, int line);

// Clears the screen and draws the description.
void DrawInformationScreen();

// The description, then " Нажмите любую клавишу" on panel line 0 and a wait
// for a key; the picture is not drawn again (start-up has none yet).
void ShowStartupInformation();

// The information menu's description item: ShowStartupInformation, then the
// current picture is drawn again.
void ShowInformation();

}  // namespace model
