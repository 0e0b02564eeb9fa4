// Key scripts: the text form of a scripted key stream (--keys, --keys-text),
// parsed into items that the key stream plays back in order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptItem {
  enum class Kind {
    Keys,     // one or two key bytes
    Move,     // pointer to (x, y), button state 0
    Click,    // pointer to (x, y), left press: button state 1, blank
    RClick,   // pointer to (x, y), right press: button state 2, Enter
    MClick,   // middle press: "B"
    Close,    // close request answered Yes
    CloseNo,  // close request answered No
    Shot,     // screen image written to `file` as PNG
  };
  Kind kind = Kind::Keys;
  std::array<std::uint8_t, 2> bytes{};
  int byteCount = 0;
  int x = 0;
  int y = 0;
  std::string file;
};

struct KeyScriptParse {
  bool ok = true;
  std::vector<ScriptItem> items;
  // On failure: what went wrong, the offending token and where it starts
  // (1-based line and character column).
  std::string error;
  std::string token;
  int line = 0;
  int column = 0;
};

KeyScriptParse ParseKeyScript(std::string_view utf8);

// One line for standard error describing a failed parse.
std::string DescribeScriptError(const KeyScriptParse& parse);

}  // namespace platform
