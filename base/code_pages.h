// Conversions between the program's code page 866 text, UTF-8 (source files,
// file names, window title) and Windows-1251 (DXF texts). This is the one place
// where text changes its code page.
#pragma once

#include <string>
#include <string_view>

namespace base {

// UTF-8 to code page 866. Cyrillic, Ё ё, "№" and "°" take their code page 866
// bytes; Greek letters take the stroke font's Greek codes 176 … 223 (capitals
// Α … Ω at 176 … 199, small α … ω at 200 … 223, final ς as σ). Other characters
// outside ASCII become "?" (or are dropped when `dropUnknown`).
std::string ToCp866(std::string_view utf8, bool dropUnknown = false);

// Code page 866 byte of one Unicode code point, or -1 when it has none.
int CodePointToCp866(char32_t codePoint);

// Code page 866 (with the program's Greek at 176 … 223) to UTF-8.
std::string Cp866ToUtf8(std::string_view cp866);

// Code page 866 Cyrillic to Windows-1251: 128 … 175 become 192 … 239,
// 224 … 239 become 240 … 255, 240 (Ё) becomes 168, 241 (ё) becomes 184;
// other codes unchanged.
std::string Cp866ToCp1251(std::string_view text);

// Cp866ToCp1251 for a DXF text in code page ANSI_1251: a Polish letter written
// with the program's "~" escape ("~S" for Ś, "~a" for ą, "~z" for ż), which
// Windows-1251 lacks, becomes the DXF Unicode escape "\U+XXXX". A "~" before
// any other character stays as it is.
std::string Cp866ToDxfText(std::string_view text);

}  // namespace base
