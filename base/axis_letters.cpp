// Storage of the axis letters; see axis_letters.h.
#include "base/axis_letters.h"

#include "base/code_pages.h"
#include "base/language.h"

namespace base {

const std::string& CyrillicAxisLetters() {
  static const std::string letters = ToCp866("0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ");
  return letters;
}

std::string& AxisLetters() {
  static std::string letters = CyrillicAxisLetters();
  return letters;
}

void SelectAxisLetters(int language) {
  AxisLetters() = language == kRussian ? CyrillicAxisLetters() : std::string(kLatinAxisLetters);
}

std::string AxisLetter(int k) {
  const std::string& letters = AxisLetters();
  if (k < 0) return "?";
  if (k == 0) return letters.empty() ? std::string("0") : letters.substr(0, 1);
  const int n = static_cast<int>(letters.size()) - 1;  // letters after the "0"
  if (n <= 0) return std::to_string(k);
  if (k <= n) return letters.substr(static_cast<std::size_t>(k), 1);
  // Past the last letter: bijective base-n digits, most significant first.
  std::string name;
  for (int rest = k; rest > 0; rest = (rest - 1) / n) {
    const int digit = (rest - 1) % n + 1;
    name.insert(name.begin(), letters[static_cast<std::size_t>(digit)]);
  }
  return name;
}

}  // namespace base
