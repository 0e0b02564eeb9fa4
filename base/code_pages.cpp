// Code page conversions; see code_pages.h.
#include "base/code_pages.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace base {

namespace {

// Unicode code point of each code page 866 byte 128 … 255 as this program uses
// it (176 … 223 hold the stroke font's Greek letters instead of box drawing).
constexpr std::array<char32_t, 128> kUpperHalf = [] {
  // Built at compile time in four runs, indexed by byte minus 128. Bytes 128–175 and 224–239 are
  // consecutive code points counted up from a base, while 176–223 and 240–255 are copied from the
  // two lists.
  std::array<char32_t, 128> table{};
  for (int i = 0; i < 48; ++i) table[static_cast<std::size_t>(i)] = 0x410 + i;  // А … п
  constexpr std::array<char32_t, 48> greek = {
      0x391, 0x392, 0x393, 0x394, 0x395, 0x396, 0x397, 0x398, 0x399, 0x39A, 0x39B, 0x39C,
      0x39D, 0x39E, 0x39F, 0x3A0, 0x3A1, 0x3A3, 0x3A4, 0x3A5, 0x3A6, 0x3A7, 0x3A8, 0x3A9,
      0x3B1, 0x3B2, 0x3B3, 0x3B4, 0x3B5, 0x3B6, 0x3B7, 0x3B8, 0x3B9, 0x3BA, 0x3BB, 0x3BC,
      0x3BD, 0x3BE, 0x3BF, 0x3C0, 0x3C1, 0x3C3, 0x3C4, 0x3C5, 0x3C6, 0x3C7, 0x3C8, 0x3C9};
  for (int i = 0; i < 48; ++i)
    table[static_cast<std::size_t>(48 + i)] = greek[static_cast<std::size_t>(i)];
  for (int i = 0; i < 16; ++i) table[static_cast<std::size_t>(96 + i)] = 0x440 + i;  // р … я
  constexpr std::array<char32_t, 16> tail = {0x401,  0x451, 0x404,  0x454,  0x407, 0x457,
                                             0x40E,  0x45E, 0xB0,   0x2219, 0xB7,  0x221A,
                                             0x2116, 0xA4,  0x25A0, 0xA0};
  for (int i = 0; i < 16; ++i)
    table[static_cast<std::size_t>(112 + i)] = tail[static_cast<std::size_t>(i)];
  return table;
}();

// UTF-8 encoding by size class. For example, 0x410 is below 0x800, so it gives the two bytes 0xD0
// 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  // Bytes are read as unsigned, so the mask tests below see values 0…255 whatever the signedness
  // of char.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t b0 = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // Compares the index of the last continuation byte with the size. A sequence cut off by the end
  // consumes the rest of the text and yields one U+FFFD.
  if (i + static_cast<std::size_t>(extra) >= s.size()) {  // truncated sequence
    i = s.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const std::uint8_t b = byte(i + static_cast<std::size_t>(k));
    // A byte that is not a continuation ends the sequence: i stops on that byte, so it is decoded
    // afresh on the next call.
    if ((b & 0xC0) != 0x80) {
      i += static_cast<std::size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

// ASCII maps to itself. Any other code point is found by a linear search of the 128 entries,
// giving byte 128 + index, or -1 when it has no byte, as with the U+FFFD from malformed input.
int CodePointToCp866(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<int>(codePoint);
  if (codePoint == 0x3C2) codePoint = 0x3C3;  // final sigma is drawn as sigma
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == codePoint) return static_cast<int>(128 + i);
  }
  return -1;
}

// Each decoded code point becomes at most one byte, so reserving the UTF-8 length is enough.
// Unknown ones become '?' unless dropUnknown is set, in which case they vanish.
std::string ToCp866(std::string_view utf8, bool dropUnknown) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const int b = CodePointToCp866(DecodeUtf8(utf8, i));
    if (b >= 0) {
      out += static_cast<char>(b);
    } else if (!dropUnknown) {
      out += '?';
    }
  }
  return out;
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (const char c : cp866) {
    const auto b = static_cast<std::uint8_t>(c);
    // Every byte has an entry, so this direction never fails; byte 0x80 takes table entry 0.
    AppendUtf8(out, b < 128 ? char32_t{b} : kUpperHalf[b - 128u]);
  }
  return out;
}

// Only the listed ranges move: 128 becomes 192, 224 becomes 240, 240 becomes 168 and 241 becomes
// 184. ASCII, bytes 176–223 and bytes 242–255 pass through unchanged.
std::string Cp866ToCp1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 128 && b <= 175) {
      c = static_cast<char>(b + 64);
    } else if (b >= 224 && b <= 239) {
      c = static_cast<char>(b + 16);
    } else if (b == 240) {
      c = static_cast<char>(168);
    } else if (b == 241) {
      c = static_cast<char>(184);
    }
  }
  return out;
}

namespace {

// The Polish letter a "~" escape stands for, or 0.
char32_t PolishLetter(char letter) {
  // Covers the upper and lower case forms of nine letters; any other character after '~' gives 0.
  switch (letter) {
    case 'A':
      return U'\u0104';
    case 'a':
      return U'\u0105';
    case 'C':
      return U'\u0106';
    case 'c':
      return U'\u0107';
    case 'E':
      return U'\u0118';
    case 'e':
      return U'\u0119';
    case 'L':
      return U'\u0141';
    case 'l':
      return U'\u0142';
    case 'N':
      return U'\u0143';
    case 'n':
      return U'\u0144';
    case 'O':
      return U'\u00D3';
    case 'o':
      return U'\u00F3';
    case 'S':
      return U'\u015A';
    case 's':
      return U'\u015B';
    case 'Z':
      return U'\u017B';
    case 'z':
      return U'\u017C';
    default:
      return 0;
  }
}

}  // namespace

std::string Cp866ToDxfText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '~' starts an escape only when one of the listed letters follows it. A trailing '~', or
    // one before any other character, is copied like any other byte.
    const char32_t letter = text[i] == '~' && i + 1 < text.size() ? PolishLetter(text[i + 1]) : 0;
    if (letter == 0) {
      out += Cp866ToCp1251(text.substr(i, 1));
      continue;
    }
    char escape[16];
    // For example, "~l" becomes "\U+0142", whose seven characters fit the buffer. The ++i below
    // then skips the escaped letter.
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(letter));
    out += escape;
    ++i;
  }
  return out;
}

}  // namespace base
