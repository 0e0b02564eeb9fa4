// Key script parsing: characters, named keys, pointer tokens, actions, and
// the usage errors with their token and position.
#include "ui/platform/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// The key bytes of a script that holds only keys.
std::vector<int> KeyBytes(const std::string& script) {
  // Parses the script and joins the first byteCount bytes of each item in order; any item that is
  // not Keys fails the kind check, so scripts with pointer or action tokens do not belong here.
  const KeyScriptParse parse = ParseKeyScript(script);
  EXPECT_TRUE(parse.ok) << DescribeScriptError(parse);
  std::vector<int> bytes;
  for (const ScriptItem& item : parse.items) {
    EXPECT_EQ(item.kind, ScriptItem::Kind::Keys);
    for (int i = 0; i < item.byteCount; ++i) bytes.push_back(item.bytes[i]);
  }
  return bytes;
}

// Each script must give exactly these bytes: "{{" is a literal brace while a lone "}" is plain
// text, cursor and wheel keys are a 0 byte followed by their code, and CR and LF are dropped
// wherever they appear while a tab is kept as 9. Cyrillic letters become single bytes, for example
// "Ж" gives 134 and "ж" 166, and "{Byte  7}" shows that extra spaces before the number are
// accepted.
TEST(KeyScript, KeyTokensGiveTheirBytes) {
  const struct {
    const char* script;
    std::vector<int> bytes;
  } cases[] = {
      {"ab1 ", {'a', 'b', '1', ' '}},
      {"{{x}", {'{', 'x', '}'}},
      {"{Enter}{Esc}{Tab}{Bksp}{Space}", {13, 27, 9, 8, 32}},
      {"{Ctrl-A}{Ctrl-Z}", {1, 26}},
      {"{Left}{Right}{Up}{Down}", {0, 75, 0, 77, 0, 72, 0, 80}},
      {"{Ctrl-Left}{Ctrl-Right}{Ctrl-Up}{Ctrl-Down}", {0, 115, 0, 116, 0, 141, 0, 145}},
      {"{Shift-Left}{Shift-Right}{Shift-Up}{Shift-Down}", {0, 155, 0, 157, 0, 152, 0, 160}},
      {"{PgUp}{PgDn}{Home}{End}{Ctrl-Home}{Ctrl-End}",
       {0, 73, 0, 81, 0, 71, 0, 79, 0, 119, 0, 117}},
      {"{WheelUp}{WheelDown}", {0, 173, 0, 181}},
      {"{Byte 0}{Byte 255}{Byte  7}", {0, 255, 7}},
      {"1\r\n2\n3\r4", {'1', '2', '3', '4'}},
      {"\t", {9}},
      {"Жж№", {134, 166, 252}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyBytes(c.script), c.bytes) << c.script;
}

// The single "x" between two pointer tokens becomes one Keys item, so every item keeps its place
// in the script. A Shot file name runs from the first space to the closing brace, spaces included,
// so item 7 holds "out dir/a b.png".
TEST(KeyScript, PointerTokensAndActionsKeepTheirPlaceInTheStream) {
  const KeyScriptParse parse = ParseKeyScript(
      "{Click 10 20}x{Move 3 4}{RClick 5 6}{MClick 7 8}{Close}{CloseNo}"
      "{Shot out dir/a b.png}");
  ASSERT_TRUE(parse.ok) << DescribeScriptError(parse);
  using Kind = ScriptItem::Kind;
  const std::vector<Kind> kinds = {Kind::Click,  Kind::Keys,  Kind::Move,    Kind::RClick,
                                   Kind::MClick, Kind::Close, Kind::CloseNo, Kind::Shot};
  ASSERT_EQ(parse.items.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(parse.items[i].kind, kinds[i]) << i;
  EXPECT_EQ(parse.items[0].x, 10);
  EXPECT_EQ(parse.items[0].y, 20);
  EXPECT_EQ(parse.items[2].x, 3);
  EXPECT_EQ(parse.items[3].y, 6);
  EXPECT_EQ(parse.items[7].file, "out dir/a b.png");
}

// Each failing parse must report the token exactly as written, with a 1-based line and column.
// Columns count characters, not UTF-8 bytes: in "жж{Ctrl-a}" the brace is at column 3, although
// each "ж" takes two bytes. Names are case-sensitive, so "{enter}" and "{Ctrl-a}" are rejected. An
// unclosed brace ends its token at the line break, as "{Enter" shows.
TEST(KeyScript, UsageErrorsNameTheTokenAndItsPosition) {
  const struct {
    const char* script;
    const char* token;
    int line;
    int column;
  } cases[] = {
      {"ab{Foo}", "{Foo}", 1, 3},
      {"x\ny{enter}", "{enter}", 2, 2},
      {"жж{Ctrl-a}", "{Ctrl-a}", 1, 3},
      {"{Ctrl-AB}", "{Ctrl-AB}", 1, 1},
      {"{Byte 256}", "{Byte 256}", 1, 1},
      {"{Byte x}", "{Byte x}", 1, 1},
      {"{Byte}", "{Byte}", 1, 1},
      {"{Click 10}", "{Click 10}", 1, 1},
      {"{Move 1 2 3}", "{Move 1 2 3}", 1, 1},
      {"{Click a b}", "{Click a b}", 1, 1},
      {"{Shot }", "{Shot }", 1, 1},
      {"{Close ", "{Close ", 1, 1},
      {"ab{Enter\n}", "{Enter", 1, 3},
      {"{}", "{}", 1, 1},
      {"a€", "€", 1, 2},
      {"a\xff", "\xff", 1, 2},
  };
  for (const auto& c : cases) {
    const KeyScriptParse parse = ParseKeyScript(c.script);
    EXPECT_FALSE(parse.ok) << c.script;
    // A failed parse keeps no items, even when valid tokens came before the error.
    EXPECT_TRUE(parse.items.empty()) << c.script;
    EXPECT_EQ(parse.token, c.token) << c.script;
    EXPECT_EQ(parse.line, c.line) << c.script;
    EXPECT_EQ(parse.column, c.column) << c.script;
    const std::string message = DescribeScriptError(parse);
    EXPECT_NE(message.find(c.token), std::string::npos) << message;
    EXPECT_NE(message.find("line " + std::to_string(c.line)), std::string::npos) << message;
  }
}

// A script made only of line breaks parses as ok, with nothing to run.
TEST(KeyScript, EmptyScriptHasNoItems) {
  const KeyScriptParse parse = ParseKeyScript("\r\n\n");
  EXPECT_TRUE(parse.ok);
  EXPECT_TRUE(parse.items.empty());
}

}  // namespace
}  // namespace platform
