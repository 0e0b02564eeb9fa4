// Russian and Greek keyboard tables; see keyboard_layouts.h.
#include "ui/keyboard_layouts.h"

#include <array>
#include <string>

#include "ui/code_pages.h"

namespace ui {

namespace {

// Pairs of a typed key and the Russian letter or sign it gives; keys not listed
// (digits, blank, ! % ( ) * + - = \ _) stay as they are.
struct KeyPair {
  char typed;
  const char* utf8;
};

constexpr std::array<KeyPair, 74> kRussianPairs = {{
    {'q', "й"}, {'w', "ц"}, {'e', "у"}, {'r', "к"}, {'t', "е"}, {'y', "н"}, {'u', "г"},
    {'i', "ш"}, {'o', "щ"}, {'p', "з"}, {'[', "х"}, {']', "ъ"}, {'a', "ф"}, {'s', "ы"},
    {'d', "в"}, {'f', "а"}, {'g', "п"}, {'h', "р"}, {'j', "о"}, {'k', "л"}, {'l', "д"},
    {';', "ж"}, {'\'', "э"}, {'z', "я"}, {'x', "ч"}, {'c', "с"}, {'v', "м"}, {'b', "и"},
    {'n', "т"}, {'m', "ь"}, {',', "б"}, {'.', "ю"}, {'`', "ё"},
    {'Q', "Й"}, {'W', "Ц"}, {'E', "У"}, {'R', "К"}, {'T', "Е"}, {'Y', "Н"}, {'U', "Г"},
    {'I', "Ш"}, {'O', "Щ"}, {'P', "З"}, {'{', "Х"}, {'}', "Ъ"}, {'A', "Ф"}, {'S', "Ы"},
    {'D', "В"}, {'F', "А"}, {'G', "П"}, {'H', "Р"}, {'J', "О"}, {'K', "Л"}, {'L', "Д"},
    {':', "Ж"}, {'"', "Э"}, {'Z', "Я"}, {'X', "Ч"}, {'C', "С"}, {'V', "М"}, {'B', "И"},
    {'N', "Т"}, {'M', "Ь"}, {'<', "Б"}, {'>', "Ю"}, {'~', "Ё"},
    {'/', "."}, {'?', ","}, {'@', "\""}, {'#', "N"}, {'$', ";"}, {'^', ":"}, {'&', "?"},
    {'|', "/"},
}};

std::array<unsigned char, 256> BuildRussianTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  for (const KeyPair& pair : kRussianPairs) {
    const std::string cp866 = ToCp866(pair.utf8);
    table[static_cast<unsigned char>(pair.typed)] = static_cast<unsigned char>(cp866.at(0));
  }
  return table;
}

}  // namespace

unsigned char RussianLayout(unsigned char typed) {
  static const std::array<unsigned char, 256> table = BuildRussianTable();
  return table[typed];
}

unsigned char GreekKeys(unsigned char typed) {
  const std::size_t k = kGreekKeys.find(static_cast<char>(typed));
  if (k == std::string_view::npos || typed == 0) return typed;
  return static_cast<unsigned char>(176 + k);
}

unsigned char ApplyAlphabet(int alphabet, unsigned char typed) {
  if (alphabet == kRussianAlphabet) return RussianLayout(typed);
  if (alphabet == kGreekAlphabet) return GreekKeys(typed);
  return typed;
}

}  // namespace ui
