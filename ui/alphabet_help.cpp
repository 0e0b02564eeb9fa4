// Alphabet help lines of the line editor; see alphabet_help.h.
#include "ui/alphabet_help.h"

#include <array>

#include "base/code_pages.h"
#include "ui/keyboard_layouts.h"
#include "ui/menu_state.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"

namespace ui {

namespace {

// Letters spaced to stand over the Latin keys of the row below.
std::string Spaced(std::string_view letters) {
  // Each letter gets a blank before it, so "ab" becomes " a b" and the row is twice as long as the
  // letters, one letter per two character cells.
  std::string row;
  for (char c : letters) {
    row += ' ';
    row += c;
  }
  return row;
}

// Index 0, 1 and 2 are the Latin, Russian and Greek help that AlphabetHelpFor hands out. The Latin
// and Russian entries show the shifted signs over the digit row. The Greek entry starts its right
// part at cell 33 and uses three lines: capitals, small letters, and the keys that type them.
std::array<AlphabetHelp, 3> BuildHelp() {
  const std::string shiftRow = "Shift 1 2 3 4 5 6 7 8 9 0";
  std::array<AlphabetHelp, 3> help;
  help[0] = {base::ToCp866("Латинский алфавит."),
             base::ToCp866("Русский-Ctrl-R, Греческий-Ctrl-G."),
             40,
             "",
             base::ToCp866("Знаки ! @ # $ % ^ & * ( )"),
             shiftRow};
  help[1] = {base::ToCp866("Русский алфавит."),
             base::ToCp866("Латинский-Ctrl-L, Греческий-Ctrl-G."),
             40,
             "",
             base::ToCp866("Знаки ! \" № ; % : ? * ( )"),
             shiftRow};
  std::string capitals;
  std::string smalls;
  // The first 24 keys of kGreekKeys give the capitals and the rest give the small letters. Each
  // key is cast to unsigned char so that bytes above 127 do not reach GreekKeys as negative
  // numbers.
  for (char key : kGreekKeys.substr(0, 24)) {
    capitals += static_cast<char>(GreekKeys(static_cast<unsigned char>(key)));
  }
  for (char key : kGreekKeys.substr(24)) {
    smalls += static_cast<char>(GreekKeys(static_cast<unsigned char>(key)));
  }
  // rightSecond spaces the same keys as rightFirst, so each small letter stands directly over the
  // key that types it.
  help[2] = {base::ToCp866("Греческий алфавит."),
             base::ToCp866("Русский-Ctrl-R, Латинский-Ctrl-L."),
             33,
             Spaced(capitals),
             Spaced(smalls),
             Spaced(kGreekKeys.substr(24))};
  return help;
}

}  // namespace

const AlphabetHelp& AlphabetHelpFor(int alphabet) {
  // Built once, on the first call; later calls return references into the same array.
  static const std::array<AlphabetHelp, 3> help = BuildHelp();
  // Any other value, such as −1 or 3, falls back to the Latin help.
  if (alphabet < 0 || alphabet > 2) alphabet = 0;
  return help[static_cast<std::size_t>(alphabet)];
}

void DrawAlphabetHelp(int alphabet, int colour) {
  const MenuLayout& layout = TheMenuState().layout;
  const AlphabetHelp& help = AlphabetHelpFor(alphabet);
  const int r = layout.buttonRowHeight;
  const int w = layout.charWidth;
  // The help starts below three button rows. For example, with r = 10 the lines sit at 31 and 41,
  // a Greek rightAbove sits at 21, and with rightCell 40 and w = 8 the right part starts at x =
  // 325.
  const int firstLine = 3 * r + 1;
  const int secondLine = firstLine + r;
  const int rightX = help.rightCell * w + 5;
  // All five texts take this one colour, so calling again with the panel colour wipes out the same
  // help drawn earlier.
  platform::SetColor(colour);
  DrawPanelText(help.first, 5, firstLine, w);
  DrawPanelText(help.second, 5, secondLine, w);
  if (!help.rightAbove.empty()) DrawPanelText(help.rightAbove, rightX, firstLine - r, w);
  DrawPanelText(help.rightFirst, rightX, firstLine, w);
  DrawPanelText(help.rightSecond, rightX, secondLine, w);
}

}  // namespace ui
