// Trilingual texts: one string holding the Russian, English and Polish text,
// separated by ";", and the choice of the field for the current language.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Longest field kept for a menu item and for any other text.
inline constexpr int kMenuTextLength = 80;
inline constexpr int kTextLength = 120;

// The field number `language` (0 Russian, 1 English, 2 Polish) of `text`, cut
// to `maxLength` characters. An empty or missing field gives the first one, so
// a text without ";" reads the same in every language.
std::string SelectLanguageField(std::string_view text, int language, int maxLength = kTextLength);

// The field of the current `Language()`.
std::string SelectLanguageField(std::string_view text);

}  // namespace ui
