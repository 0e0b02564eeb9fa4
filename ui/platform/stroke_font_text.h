// Text output with the stroke font: a text placed by three points (origin,
// end of the baseline, top of the first character) becomes pen moves and
// draws handed to the installed stroke output.
//
// Escapes inside a text: "~" followed by a letter adds the Polish diacritic
// of that letter ("D~lugo~s~c"); with TextMode 0, "\" and "|" switch between
// normal size and a 70 % subscript or superscript. Escapes take no room of
// their own, so a text with escapes ends short of its baseline end.
#pragma once

#include <string_view>

namespace platform {

struct TextPoint {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// Draws code page 866 `text` from `origin` along the baseline to `end`, with
// the top of the cell at `up`; the baseline is divided into one cell per
// character (escapes included). `slot` is the font slot, 0 or 1.
void DrawText(std::string_view text, TextPoint origin, TextPoint end, TextPoint up, int slot);

// DrawText in the plane z = 0.
void DrawText2D(std::string_view text, int x1, int y1, int x2, int y2, int x3, int y3, int slot);

// Screen text with its baseline at y (Y grows downwards): height h, w pixels
// per character.
void TextAt(std::string_view text, int x, int y, int h, int w);

// TextAt squeezed to at most m pixels of baseline.
void TextInBox(std::string_view text, int x, int y, int h, int w, int m);

// TextInBox centred on x = c.
void TextCentred(std::string_view text, int c, int y, int h, int w, int m);

// 0: "\" and "|" switch sub- and superscripts; 1 (line editor) and 2 (file
// chooser): they are drawn as characters.
void SetTextMode(int mode);

}  // namespace platform
