// Text line editor; see line_editor.h.
#include "ui/line_editor.h"

#include "ui/alphabet_help.h"
#include "ui/key_codes.h"
#include "ui/keyboard_layouts.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/platform/window.h"
#include "ui/trilingual_text.h"

namespace ui {

namespace {

// Ctrl plus a letter gives the letter's place in the alphabet (A 1, G 7, L 12, R 18); these
// control bytes are caught as alphabet switches before the printable-key test would drop them.
constexpr unsigned char kCtrlA = 1;
constexpr unsigned char kCtrlG = 7;
constexpr unsigned char kCtrlL = 12;
constexpr unsigned char kCtrlR = 18;

// Pause that lets the user see the final text before the panel changes.
constexpr int kFinalPauseMs = 100;

// Reports AlphabetChanged even when the alphabet was already in force, so EditLine erases and
// redraws the same help.
LineEditEffect SwitchAlphabet(LineEditState& state, int alphabet) {
  state.alphabet = alphabet;
  return LineEditEffect::AlphabetChanged;
}

}  // namespace

// Accepts 32 … 126 and every byte from 128 up; below 32 and 127 are refused.
bool IsPrintableKey(unsigned char key) { return key >= 32 && key != 127; }

// The edited text is cut to kMaxLineLength, but original keeps the whole text, so Escape gives
// back a longer text uncut. For "abc" the cursor starts at 4, after the last character.
LineEditState StartLineEdit(std::string_view text, int alphabet) {
  LineEditState state;
  state.text = std::string(text.substr(0, kMaxLineLength));
  state.original = std::string(text);
  state.cursor = static_cast<int>(state.text.size()) + 1;
  state.alphabet = alphabet;
  return state;
}

LineEditEffect ApplyLineEditKey(LineEditState& state, unsigned char key, bool extended) {
  const int length = static_cast<int>(state.text.size());
  if (extended) {
    // Left stops at cursor 1 and Right at length + 1, so the cursor never leaves 1 … length + 1.
    if (key == kExtLeft && state.cursor > 1) {
      --state.cursor;
      return LineEditEffect::Changed;
    }
    if (key == kExtRight && state.cursor <= length) {
      ++state.cursor;
      return LineEditEffect::Changed;
    }
    // Delete removes the character at the cursor (index cursor - 1) and leaves the cursor where it
    // is; at length + 1 there is nothing to delete.
    if (key == kExtDelete && state.cursor <= length) {
      state.text.erase(static_cast<std::size_t>(state.cursor - 1), 1);
      return LineEditEffect::Changed;
    }
    return LineEditEffect::None;
  }
  switch (key) {
    case kBackspace:
      // Backspace removes the character before the cursor: in "abc" with cursor 3 it erases index
      // 1 ('b') and the cursor becomes 2.
      if (state.cursor <= 1) return LineEditEffect::None;
      state.text.erase(static_cast<std::size_t>(state.cursor - 2), 1);
      --state.cursor;
      return LineEditEffect::Changed;
    case kEnter:
      return LineEditEffect::Accepted;
    case kEscape:
      state.text = state.original;
      state.cursor = static_cast<int>(state.text.size()) + 1;
      return LineEditEffect::Cancelled;
    case kCtrlA:
      // Ctrl-A toggles: from Russian or Greek it goes to Latin, from Latin to Russian.
      return SwitchAlphabet(state,
                            state.alphabet != kLatinAlphabet ? kLatinAlphabet : kRussianAlphabet);
    case kCtrlL:
      return SwitchAlphabet(state, kLatinAlphabet);
    case kCtrlR:
      return SwitchAlphabet(state, kRussianAlphabet);
    case kCtrlG:
      return SwitchAlphabet(state, kGreekAlphabet);
    default:
      break;
  }
  // Control characters have no place in a name or a title: a line break in
  // the project title would break the project file's line structure.
  if (!IsPrintableKey(key)) return LineEditEffect::None;
  // The length check comes before insertion, so typed text never grows past kMaxLineLength;
  // further keys are ignored.
  if (state.text.size() >= kMaxLineLength) return LineEditEffect::None;
  // Only 32 … 126 go through the alphabet; bytes above 127 are inserted as they come.
  const unsigned char typed = key <= 126 ? ApplyAlphabet(state.alphabet, key) : key;
  state.text.insert(static_cast<std::size_t>(state.cursor - 1), 1, static_cast<char>(typed));
  ++state.cursor;
  return LineEditEffect::Changed;
}

namespace {

// Geometry of the line editor in the panel: cells CharWidth wide from x = 5.
struct LinePanel {
  // The text starts at cell c0 + 1 and the cursor mark sits at cell c0 + cursor, under the
  // character typing would insert before.
  int c0 = 0;  // cell before the text's first character
  int charWidth = 7;
  int textBaseline = 0;
  int cursorBaseline = 0;
  // Cell 0 is at x = 5; with charWidth 7, cell 3 is at x = 26.
  int CellX(int cell) const { return 5 + cell * charWidth; }
};

// Drawing a state a second time in the panel colour erases it, which is how EditLine clears the
// old line before drawing the new one.
void DrawEditedLine(const LinePanel& panel, const LineEditState& state, int colour) {
  platform::SetColor(colour);
  DrawPanelText(state.text, panel.CellX(panel.c0 + 1), panel.textBaseline, panel.charWidth);
  DrawPanelText("-", panel.CellX(panel.c0 + state.cursor), panel.cursorBaseline, panel.charWidth);
}

// The final text, three cells right of the cursor, seen for a moment.
void ShowFinalText(const LinePanel& panel, const LineEditState& state, int colour) {
  platform::SetColor(colour);
  // Three cells right of the cursor, clear of the "-" mark.
  DrawPanelText(state.text, panel.CellX(panel.c0 + state.cursor + 3), panel.textBaseline,
                panel.charWidth);
  platform::Delay(kFinalPauseMs);
}

}  // namespace

void EditLine(std::string_view prompt, std::string& text, int& status) {
  MenuState& menu = TheMenuState();
  const MenuLayout& layout = menu.layout;
  const MenuColours& colours = menu.colours;
  status = 1;
  LineEditState state = StartLineEdit(text, menu.alphabet);
  // "\" and "|" are typed as characters here, not as script switches.
  platform::SetTextMode(1);
  ClearMenuPanel();
  ClipToPanelLines();

  const std::string label = SelectLanguageField(prompt);
  LinePanel panel;
  // The label and "    :" fill cells 0 … label + 4; c0 = label + 5 leaves one blank cell before
  // the text.
  panel.c0 = static_cast<int>(label.size()) + 5;
  panel.charWidth = layout.charWidth;
  panel.textBaseline = PanelLineBaseline(0);
  panel.cursorBaseline = 2 * layout.buttonRowHeight + 1;
  platform::SetColor(colours.textColour);
  DrawPanelText(label + "    :", panel.CellX(0), panel.textBaseline, panel.charWidth);
  DrawEditedLine(panel, state, colours.textColour);
  DrawAlphabetHelp(state.alphabet, colours.textColour);

  while (true) {
    unsigned char key = platform::ReadKey();
    bool extended = false;
    // A 0 byte announces an extended key whose code is the next byte.
    if (key == 0) {
      key = platform::ReadKey();
      extended = true;
    }
    // A copy from before the key, needed to erase the old line or help in the panel colour.
    const LineEditState before = state;
    const LineEditEffect effect = ApplyLineEditKey(state, key, extended);
    if (effect == LineEditEffect::Changed) {
      DrawEditedLine(panel, before, colours.panelColour);
      DrawEditedLine(panel, state, colours.textColour);
    } else if (effect == LineEditEffect::AlphabetChanged) {
      DrawAlphabetHelp(before.alphabet, colours.panelColour);
      DrawAlphabetHelp(state.alphabet, colours.textColour);
      // Kept in the menu state so the next EditLine starts in this alphabet.
      menu.alphabet = state.alphabet;
    } else if (effect == LineEditEffect::Accepted || effect == LineEditEffect::Cancelled) {
      if (effect == LineEditEffect::Cancelled) {
        DrawEditedLine(panel, before, colours.panelColour);
        DrawEditedLine(panel, state, colours.textColour);
        // status stays 1 unless Escape ends the edit.
        status = -1;
      }
      ShowFinalText(panel, state, colours.textColour);
      break;
    }
  }
  // Written back in both outcomes; after Escape it is the original text.
  text = state.text;
  platform::SetTextMode(0);
  RestoreDrawingViewport();
}

void EditText(std::string_view prompt, std::string& text) {
  int status = 0;
  // The status is dropped, but a cancelled edit has already put the old text back.
  EditLine(prompt, text, status);
}

}  // namespace ui
