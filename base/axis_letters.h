// Letters naming the Y axes on sketches and sheets: Y axis k is named by
// character k + 1 of `AxisLetters` (character 1 is a "0" that names no axis).
// They follow the language, so they are kept beside it, where start-up, the
// language switch and the drawings all reach them.
#pragma once

#include <string>
#include <string_view>

namespace base {

// Latin letters without V: the English and Polish choice of the language switch.
inline constexpr std::string_view kLatinAxisLetters = "0ABCDEFGHIJKLMNOPQRSTUWXYZ";
// Latin letters with V: what start-up sets when the language is Polish.
inline constexpr std::string_view kStartupLatinAxisLetters = "0ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Cyrillic letters in code page 866: the initial value and the Russian choice.
const std::string& CyrillicAxisLetters();

// The current letters (code page 866), at most 40 characters.
std::string& AxisLetters();

// The language switch of the axes menu: the Cyrillic letters for Russian,
// the Latin letters without V for English and Polish.
void SelectAxisLetters(int language);

// Name of Y axis k: character k + 1 of AxisLetters. Axes past the last letter
// are named by two (or more) letters, counting on like spreadsheet columns:
// with 25 letters axis 26 is "АА", axis 27 "АБ", axis 50 "АЯ". Axis 0 gives
// the "0" in front of the letters; a negative index gives "?".
std::string AxisLetter(int k);

}  // namespace base
