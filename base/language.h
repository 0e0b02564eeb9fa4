// The language of the program's texts: 0 Russian, 1 English, 2 Polish. Start-up
// sets Polish; the axes menu and the language key switch it while the program runs.
#pragma once

namespace base {

inline constexpr int kRussian = 0;
inline constexpr int kEnglish = 1;
inline constexpr int kPolish = 2;

// The current language, one value for the whole run.
int& Language();

}  // namespace base
