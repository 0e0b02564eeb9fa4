// Russian and Greek keyboard tables; see keyboard_layouts.h.
#include "ui/keyboard_layouts.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/code_pages.h"

namespace ui {

namespace {

// The Russian typewriter layout: each key of kLatinKeys gives the character at
// the same place of kRussianKeys. Keys not listed (digits, blank, ! % ( ) * +
// - = \ _) stay as they are.
constexpr std::string_view kLatinKeys =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,.`"
    "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~"
    "/?@#$^&|";
// After base::ToCp866, this must give exactly one byte for each character of kLatinKeys, because
// BuildRussianTable pairs the two strings by position.
constexpr std::string_view kRussianKeys =
    "йцукенгшщзхъфывапролджэячсмитьбюё"
    "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ"
    ".,\"N;:?/";

// Starts from the identity, so every byte not listed maps to itself, and then overwrites the
// listed Latin keys. A length mismatch stops the program at once, since pairing by index would
// shift every later key.
std::array<unsigned char, 256> BuildRussianTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  const std::string russian = base::ToCp866(kRussianKeys);
  if (russian.size() != kLatinKeys.size()) {
    std::fputs("kelmira: Russian keyboard table out of step\n", stderr);
    std::abort();
  }
  for (std::size_t i = 0; i < kLatinKeys.size(); ++i) {
    table[static_cast<unsigned char>(kLatinKeys[i])] = static_cast<unsigned char>(russian[i]);
  }
  return table;
}

}  // namespace

unsigned char RussianLayout(unsigned char typed) {
  // Built on the first call and reused on every later call.
  static const std::array<unsigned char, 256> table = BuildRussianTable();
  return table[typed];
}

// True when key equals a character of keys. For an ASCII letter, either case also matches, as does
// the RussianLayout result of either case. For example, keys "w" accepts 'w', 'W' and their layout
// characters. Other characters match only exactly.
bool IsCommandKey(std::string_view keys, unsigned char key) {
  for (const char c : keys) {
    const auto k = static_cast<unsigned char>(c);
    if (k == key) return true;
    const bool letter = (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
    if (!letter) continue;
    const auto upper = static_cast<unsigned char>(k & ~0x20);
    const auto lower = static_cast<unsigned char>(k | 0x20);
    if (key == upper || key == lower || key == RussianLayout(upper) ||
        key == RussianLayout(lower)) {
      return true;
    }
  }
  return false;
}

unsigned char GreekKeys(unsigned char typed) {
  const std::size_t k = kGreekKeys.find(static_cast<char>(typed));
  // A 0 byte is returned unchanged, which leaves the prefix of an extended code alone. The
  // character at position k of kGreekKeys becomes 176 + k, so the third character (k = 2) becomes
  // 178.
  if (k == std::string_view::npos || typed == 0) return typed;
  return static_cast<unsigned char>(176 + k);
}

// Any alphabet other than these two leaves the key as typed.
unsigned char ApplyAlphabet(int alphabet, unsigned char typed) {
  if (alphabet == kRussianAlphabet) return RussianLayout(typed);
  if (alphabet == kGreekAlphabet) return GreekKeys(typed);
  return typed;
}

}  // namespace ui
