// The panel text lines for messages, prompts and yes/no questions, and the
// answer conventions every command follows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/menu_state.h"

namespace ui {

// " Press any key" in the three languages (code page 866).
const std::string& PressAnyKeyText();

// Clears the whole panel (from two rows above PanelTop to the bottom) in the
// panel's background, on the screen and in the colour buffer, leaves the
// viewport on it and selects the text colour.
void ClearMenuPanel();

// Writes the current language's field of `text` on panel line n (0 … 3) and
// keeps the whole trilingual text. Line 0 clears the panel first; the other
// lines are written over what is there.
void ShowStatusLine(int line, std::string_view text);

// Writes the code page 866 `text` on panel line n as it is, in every
// language: for texts that hold a ";" of their own. Line 0 clears the panel
// first. The line is remembered as empty, since a trilingual text cannot hold
// it; a dialog that shows such a line draws it again itself.
void ShowVerbatimLine(int line, std::string_view text);

// The texts last written to the four lines, and writing them back (after a
// colour change, or when a dialog that borrowed the panel ends).
using PanelLineTexts = std::array<std::string, kPanelLines>;
PanelLineTexts RememberPanelLines();
void RestorePanelLines(const PanelLineTexts& lines);

// One answer key from the key stream; an extended key is read completely and
// reported as 0, so its second byte is never taken for a character.
unsigned char ReadAnswerKey();

// Only "Y" and "y" mean yes.
bool IsYesKey(unsigned char key);

// Shows a question ending in "(Y/N)" on `line` and reads the answer.
bool AskYesNo(int line, std::string_view question);

// The window's close question on the panel, for a window system that cannot
// show its message box: true (close) for "Y". Otherwise the current menu is
// drawn again, as the question most often comes while a menu waits for a key.
bool AskCloseOnPanel();

// Shows `message` on line 0 and " Press any key" on line 1, waits for one key
// and returns it (0 for an extended key).
unsigned char ShowMessageAndWait(std::string_view message);

// A failure: `heading` on line 0, `detail` (e.g. a file name and the reason)
// on line 1, both trilingual in code page 866, " Press any key" on line 2;
// waits for one key.
void ShowFailureAndWait(std::string_view heading, std::string_view detail);

// A notice that needs no answer: on line 0 now, and in place of the title of
// the menus shown until the next menu choice (see MenuState::notice).
void ShowNotice(std::string_view text);

// A message on line 0 of a fresh panel; the kernel's message line
// (graphics::KernelMessage) is bound to it at start-up.
void ShowMessageLine(std::string_view text);

}  // namespace ui
