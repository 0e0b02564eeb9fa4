// The one-page summary of the keys, in the current language.
#pragma once

#include <string>
#include <vector>

namespace ui {

// The summary's lines (code page 866) for `language`: 1 English, 2 Polish,
// anything else Russian.
const std::vector<std::string>& KeySummaryLines(int language);

// The page: the letter-spaced name as its title, the lines, then " Press any
// key" on panel line 0 and a wait for one key.
void ShowKeySummary();

}  // namespace ui
