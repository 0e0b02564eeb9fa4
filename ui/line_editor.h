// The text line editor: a line with a cursor in the menu panel, typed in the
// Latin, Russian or Greek alphabet from a Latin keyboard.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Longest text the editor builds (a Pascal-style string).
inline constexpr std::size_t kMaxLineLength = 255;

// What one key did to the line.
enum class LineEditEffect {
  None,             // nothing changed (Left at the start, an unknown extended key)
  Changed,          // text or cursor changed
  AlphabetChanged,  // the input alphabet was switched
  Accepted,         // Enter
  Cancelled,        // Escape: the text is back as it was
};

// The editing state without any drawing, so that the key rules can be tested.
struct LineEditState {
  std::string text;
  std::string original;  // restored by Escape
  int cursor = 1;        // 1 … length + 1; the character before which typing inserts
  int alphabet = 0;
};

// Whether a typed key is a character the editor inserts: blank, the printable
// ASCII keys (which the alphabet in use turns into its letters) and the code
// page 866 characters above 127. Control bytes (below 32, and 127) are not.
bool IsPrintableKey(unsigned char key);

// Starts editing `text`: cursor after the last character.
LineEditState StartLineEdit(std::string_view text, int alphabet);

// Applies one key. `extended` is true when `key` is the second byte of an
// extended key (Left 75, Right 77, Delete 83).
LineEditEffect ApplyLineEditKey(LineEditState& state, unsigned char key, bool extended);

// Edits `text` in the panel under `prompt` (trilingual). status 1: accepted,
// -1: cancelled and the text restored. The alphabet chosen stays for the next call.
void EditLine(std::string_view prompt, std::string& text, int& status);

// EditLine without the status.
void EditText(std::string_view prompt, std::string& text);

}  // namespace ui
