// Key script parser; see key_script.h for the item kinds.
#include "ui/platform/key_script.h"

#include <charconv>
#include <optional>

#include "base/code_pages.h"

namespace platform {

namespace {

// One entry of the named-key table: extended entries are played as ExtendedItem of `second`, and
// the others as KeyItem of `first`, so each entry uses only one of the two bytes.
struct NamedKey {
  std::string_view name;
  std::uint8_t first;
  std::uint8_t second;  // 0 with first != 0: a single byte
  bool extended;
};

// Named key tokens and their bytes (extended keys as 0 then the scan code).
constexpr NamedKey kNamedKeys[] = {
    {"Enter", 13, 0, false},     {"Esc", 27, 0, false},        {"Tab", 9, 0, false},
    {"Bksp", 8, 0, false},       {"Space", 32, 0, false},      {"Left", 0, 75, true},
    {"Right", 0, 77, true},      {"Up", 0, 72, true},          {"Down", 0, 80, true},
    {"Ctrl-Left", 0, 115, true}, {"Ctrl-Right", 0, 116, true}, {"Ctrl-Up", 0, 141, true},
    {"Ctrl-Down", 0, 145, true}, {"Shift-Left", 0, 155, true}, {"Shift-Right", 0, 157, true},
    {"Shift-Up", 0, 152, true},  {"Shift-Down", 0, 160, true}, {"PgUp", 0, 73, true},
    {"PgDn", 0, 81, true},       {"Home", 0, 71, true},        {"End", 0, 79, true},
    {"Ctrl-Home", 0, 119, true}, {"Ctrl-End", 0, 117, true},   {"WheelUp", 0, 173, true},
    {"WheelDown", 0, 181, true},
};

// A single-byte Keys item: the second slot stays 0, and byteCount 1 says that only the first byte
// counts.
ScriptItem KeyItem(std::uint8_t first) {
  ScriptItem item;
  item.bytes = {first, 0};
  item.byteCount = 1;
  return item;
}

// A two-byte Keys item, 0 followed by the code, the form used for the extended entries of
// kNamedKeys.
ScriptItem ExtendedItem(std::uint8_t code) {
  ScriptItem item;
  item.bytes = {0, code};
  item.byteCount = 2;
  return item;
}

// Accepts only text that is wholly a decimal integer in [low, high]: "-5" passes, while "+5", "
// 5", "12a" and "" fail, and values beyond int fail through the error code.
std::optional<int> ParseInt(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Splits "a b c" at runs of blanks.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    // Only non-empty runs are kept, so "Move  3 " yields {"Move", "3"} and a blank-only body
    // yields no words.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The item of the token body (text between "{" and "}"), or nothing when the
// token is unknown or malformed.
std::optional<ScriptItem> TokenItem(std::string_view body) {
  // Names match exactly and case-sensitively, so "{enter}" is not Enter and falls through to the
  // later rules.
  for (const NamedKey& key : kNamedKeys) {
    if (body == key.name) return key.extended ? ExtendedItem(key.second) : KeyItem(key.first);
  }
  // Only an uppercase letter after "Ctrl-" is accepted: "Ctrl-C" gives 'C' - 'A' + 1 = 3, and
  // "Ctrl-c" is rejected.
  if (body.size() == 6 && body.starts_with("Ctrl-") && body[5] >= 'A' && body[5] <= 'Z') {
    return KeyItem(static_cast<std::uint8_t>(body[5] - 'A' + 1));
  }
  if (body == "Close" || body == "CloseNo") {
    ScriptItem item;
    item.kind = body == "Close" ? ScriptItem::Kind::Close : ScriptItem::Kind::CloseNo;
    return item;
  }
  // At least one blank must follow "Shot". The name keeps its inner blanks, so "{Shot  a b.png }"
  // writes "a b.png", while "{Shot}" reaches Words and fails.
  if (body.starts_with("Shot ")) {
    std::string_view file = body.substr(5);
    while (!file.empty() && file.front() == ' ') file.remove_prefix(1);
    while (!file.empty() && file.back() == ' ') file.remove_suffix(1);
    if (file.empty()) return std::nullopt;
    ScriptItem item;
    item.kind = ScriptItem::Kind::Shot;
    item.file = std::string(file);
    return item;
  }
  const std::vector<std::string_view> words = Words(body);
  if (words.empty()) return std::nullopt;
  // "{Byte 200}" sends the single byte 200, while "{Byte 256}" and a bare "{Byte}" are rejected.
  if (words[0] == "Byte" && words.size() == 2) {
    const auto value = ParseInt(words[1], 0, 255);
    if (!value) return std::nullopt;
    return KeyItem(static_cast<std::uint8_t>(*value));
  }
  struct PointerToken {
    std::string_view name;
    ScriptItem::Kind kind;
  };
  constexpr PointerToken kPointerTokens[] = {{"Move", ScriptItem::Kind::Move},
                                             {"Click", ScriptItem::Kind::Click},
                                             {"RClick", ScriptItem::Kind::RClick},
                                             {"MClick", ScriptItem::Kind::MClick}};
  for (const PointerToken& token : kPointerTokens) {
    if (words[0] != token.name) continue;
    // A pointer token needs exactly two numbers, so "{Click 10}" fails.
    if (words.size() != 3) return std::nullopt;
    // Window positions are 16-bit values.
    const auto x = ParseInt(words[1], -32768, 32767);
    const auto y = ParseInt(words[2], -32768, 32767);
    if (!x || !y) return std::nullopt;
    ScriptItem item;
    item.kind = token.kind;
    item.x = *x;
    item.y = *y;
    return item;
  }
  return std::nullopt;
}

// Decodes one UTF-8 character at `text[i]`; advances i. -1 for a malformed sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t& i, bool& ok) {
  // The lead byte sets the length and its payload bits, and each continuation byte adds 6 more:
  // for C3 A9, cp = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    ok = true;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    ok = false;
    ++i;
    return 0;
  }
  // For a sequence cut off at the end of the text, i moves to the end, so the reported token runs
  // from the lead byte to the end.
  if (i + length > text.size()) {
    ok = false;
    i = text.size();
    return 0;
  }
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ok = false;
      // Stops before the byte that is not a continuation, so the token holds only the bytes read
      // and parsing would resume at that byte.
      i += k;
      return 0;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  ok = true;
  return cp;
}

}  // namespace

KeyScriptParse ParseKeyScript(std::string_view utf8) {
  KeyScriptParse result;
  int line = 1;
  int column = 1;
  // The items are cleared, so a failed parse carries none. Line and column still point at the
  // start of the failing token, because they advance only after a token is accepted.
  const auto fail = [&](std::string error, std::string token) {
    result.ok = false;
    result.items.clear();
    result.error = std::move(error);
    result.token = std::move(token);
    result.line = line;
    result.column = column;
    return result;
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char c = utf8[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one line end.
      if (c == '\n' || i + 1 >= utf8.size() || utf8[i + 1] != '\n') {
        ++line;
        column = 1;
      }
      ++i;
      continue;
    }
    if (c == '{') {
      // "{{" types a literal brace. A lone "}" is not special and is typed as an ordinary ASCII
      // character below.
      if (i + 1 < utf8.size() && utf8[i + 1] == '{') {
        result.items.push_back(KeyItem('{'));
        i += 2;
        column += 2;
        continue;
      }
      const std::size_t close = utf8.find('}', i + 1);
      // A token must close before the next line end or the next "{": "{Enter{Esc}" fails with the
      // token "{Enter".
      const std::size_t lineEnd = utf8.find_first_of("\r\n{", i + 1);
      if (close == std::string_view::npos ||
          (lineEnd != std::string_view::npos && lineEnd < close)) {
        const std::size_t end = lineEnd == std::string_view::npos ? utf8.size() : lineEnd;
        return fail("unterminated token", std::string(utf8.substr(i, end - i)));
      }
      const std::string_view token = utf8.substr(i, close - i + 1);
      const auto item = TokenItem(utf8.substr(i + 1, close - i - 1));
      if (!item) return fail("unknown or malformed token", std::string(token));
      result.items.push_back(*item);
      // Columns count characters, not bytes.
      for (std::size_t k = i; k <= close; ++k) {
        if ((static_cast<unsigned char>(utf8[k]) & 0xC0) != 0x80) ++column;
      }
      i = close + 1;
      continue;
    }
    const std::size_t start = i;
    bool ok = true;
    const char32_t cp = DecodeUtf8(utf8, i, ok);
    if (!ok) return fail("invalid UTF-8", std::string(utf8.substr(start, i - start)));
    // ASCII, including control characters such as a tab, is sent as its own byte.
    if (cp < 0x80) {
      result.items.push_back(KeyItem(static_cast<std::uint8_t>(cp)));
    } else {
      const int byte = base::CodePointToCp866(cp);
      // A negative result means code page 866 has no byte for the character.
      if (byte < 0) {
        return fail("character without a code page 866 key",
                    std::string(utf8.substr(start, i - start)));
      }
      result.items.push_back(KeyItem(static_cast<std::uint8_t>(byte)));
    }
    ++column;
  }
  return result;
}

std::string DescribeScriptError(const KeyScriptParse& parse) {
  return "key script: " + parse.error + " " + parse.token + " at line " +
         std::to_string(parse.line) + ", column " + std::to_string(parse.column);
}

}  // namespace platform
