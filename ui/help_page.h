// Help pages: lines of stroke text over the drawing area, laid out from the
// area's size each time a page starts.
#pragma once

#include <string_view>

namespace ui {

struct HelpPageLayout {
  int lineLength = 0;  // pixels of a full line
  int left = 0;        // left margin
  int charSize = 0;    // width = height of a character cell (68 to a line)
  int lineStep = 0;    // 33 lines to a page
  int baseline = 0;    // of the line drawn last
};

// The layout of a page over a drawing area `width` × `height` pixels, with
// the baseline at its start.
HelpPageLayout ComputeHelpPageLayout(int width, int height);

HelpPageLayout& TheHelpPage();

// Clears the drawing area on the screen and in the colour buffer, computes
// the layout and selects the text colour.
void StartHelpPage();

// Advances the baseline by one line step and draws the code page 866 `text`
// at the left margin in square cells.
void HelpLine(std::string_view text);

// Draws `text` over the whole line length with characters one line step high
// and advances the baseline by one line step and 5 pixels.
void HelpTitle(std::string_view text);

// Shows the code page 866 `prompt` on panel line 0 and reads one key (0 for
// an extended key, which is read completely).
unsigned char HelpPrompt(std::string_view prompt);

}  // namespace ui
