// Letters typed from a Latin keyboard in the line editor's Russian and Greek
// alphabets.
#pragma once

#include <string_view>

namespace ui {

// Input alphabets of the line editor.
inline constexpr int kLatinAlphabet = 0;
inline constexpr int kRussianAlphabet = 1;
inline constexpr int kGreekAlphabet = 2;

// The Russian typewriter layout laid over a US keyboard: the code page 866
// character for a typed character 32 … 126; other codes are returned as they are.
unsigned char RussianLayout(unsigned char typed);

// The Latin keys of the Greek letters, in the order of the stroke font's Greek
// codes: the k-th key (k = 1 … 48) gives code 175 + k.
inline constexpr std::string_view kGreekKeys = "ABGDEZHQIKLMNCOPRSTYFXVWabgdezhqiklmncoprstyfxvw";

// The Greek letter for a typed key, or the key itself when it has none.
unsigned char GreekKeys(unsigned char typed);

// True when `key` is one of `keys`. A Latin letter among them also stands for
// its other case and for the Cyrillic letters (code page 866) on the same key,
// so a command letter works whichever layout is on.
bool IsCommandKey(std::string_view keys, unsigned char key);

// `typed` as the given alphabet turns it into a character.
unsigned char ApplyAlphabet(int alphabet, unsigned char typed);

}  // namespace ui
