// Key rules of the text line editor, without drawing.
#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "ui/keyboard_layouts.h"

namespace {

// Every use below passes these with the third argument true, which sets them apart from the plain
// bytes 75, 77 and 83, ASCII K, M and S.
constexpr unsigned char kLeft = 75, kRight = 77, kDelete = 83;

// Types `keys` as plain characters.
void Type(ui::LineEditState& state, std::string_view keys) {
  // Each byte goes in with the third argument false, as typed text.
  for (char c : keys) ui::ApplyLineEditKey(state, static_cast<unsigned char>(c), false);
}

TEST(LineEditor, AlphabetsTurnLatinKeysIntoLetters) {
  ui::LineEditState state = ui::StartLineEdit("", ui::kLatinAlphabet);
  Type(state, "Ab");
  // Ctrl-R switches to Russian, so "ghbdtn" below becomes Cyrillic; Ctrl-G then switches to Greek
  // and Ctrl-L back to Latin, and text typed before a switch is kept as it was.
  EXPECT_EQ(ui::ApplyLineEditKey(state, 18, false), ui::LineEditEffect::AlphabetChanged);  // Ctrl-R
  Type(state, "ghbdtn");
  EXPECT_EQ(ui::ApplyLineEditKey(state, 7, false), ui::LineEditEffect::AlphabetChanged);  // Ctrl-G
  Type(state, "abg");
  ui::ApplyLineEditKey(state, 12, false);  // Ctrl-L
  Type(state, "z");
  EXPECT_EQ(state.text, "Ab" + base::ToCp866("приветαβγ") + "z");
  // The cursor counts from 1, where 1 is before the first character, so after typing it is one
  // past the text length.
  EXPECT_EQ(state.cursor, static_cast<int>(state.text.size()) + 1);
}

TEST(LineEditor, CtrlASwitchesBetweenLatinAndRussian) {
  struct Case {
    int from, to;
  };
  // Ctrl-A goes from Latin to Russian and from Russian to Latin, and from Greek to Latin; the text
  // is not touched.
  for (const Case c : {Case{ui::kLatinAlphabet, ui::kRussianAlphabet},
                       Case{ui::kRussianAlphabet, ui::kLatinAlphabet},
                       Case{ui::kGreekAlphabet, ui::kLatinAlphabet}}) {
    ui::LineEditState state = ui::StartLineEdit("x", c.from);
    ui::ApplyLineEditKey(state, 1, false);
    EXPECT_EQ(state.alphabet, c.to) << c.from;
    EXPECT_EQ(state.text, "x");
  }
}

TEST(LineEditor, CursorStopsAtBothEnds) {
  ui::LineEditState state = ui::StartLineEdit("ab", ui::kLatinAlphabet);
  // Positions run from 1 to size plus 1, which for "ab" is 1 to 3; Right at 3 returns None and
  // changes nothing.
  EXPECT_EQ(state.cursor, 3);
  EXPECT_EQ(ui::ApplyLineEditKey(state, kRight, true), ui::LineEditEffect::None);
  EXPECT_EQ(state.cursor, 3);
  ui::ApplyLineEditKey(state, kLeft, true);
  ui::ApplyLineEditKey(state, kLeft, true);
  EXPECT_EQ(state.cursor, 1);
  EXPECT_EQ(ui::ApplyLineEditKey(state, kLeft, true), ui::LineEditEffect::None);
  // Backspace at position 1 has nothing before it, so it returns None and leaves text and cursor
  // as they were.
  EXPECT_EQ(ui::ApplyLineEditKey(state, 8, false), ui::LineEditEffect::None);  // Backspace at 1
  EXPECT_EQ(state.cursor, 1);
  EXPECT_EQ(state.text, "ab");
}

TEST(LineEditor, InsertBackspaceAndDeleteAtTheCursor) {
  ui::LineEditState state = ui::StartLineEdit("abcd", ui::kLatinAlphabet);
  ui::ApplyLineEditKey(state, kLeft, true);
  ui::ApplyLineEditKey(state, kLeft, true);  // before "c"
  Type(state, "X");
  EXPECT_EQ(state.text, "abXcd");
  // Two Lefts from 5 put the cursor at 3, before "c"; inserting X there moves it to 4.
  EXPECT_EQ(state.cursor, 4);
  ui::ApplyLineEditKey(state, 8, false);  // removes "X"
  EXPECT_EQ(state.text, "abcd");
  EXPECT_EQ(state.cursor, 3);
  // Delete removes the character under the cursor, so the cursor keeps 3 and now sits before "d".
  ui::ApplyLineEditKey(state, kDelete, true);  // removes "c", the cursor stays
  EXPECT_EQ(state.text, "abd");
  EXPECT_EQ(state.cursor, 3);
  ui::ApplyLineEditKey(state, kRight, true);
  // At size plus 1 there is no character under the cursor, so Delete changes nothing.
  EXPECT_EQ(ui::ApplyLineEditKey(state, kDelete, true), ui::LineEditEffect::None);  // at the end
  EXPECT_EQ(state.text, "abd");
  EXPECT_EQ(ui::ApplyLineEditKey(state, 72, true), ui::LineEditEffect::None);  // Up: ignored
}

TEST(LineEditor, EscapeRestoresTheTextExactly) {
  const std::string before = base::ToCp866("Дом №1");
  ui::LineEditState state = ui::StartLineEdit(before, ui::kRussianAlphabet);
  ui::ApplyLineEditKey(state, 8, false);
  ui::ApplyLineEditKey(state, kLeft, true);
  Type(state, "abc");
  ASSERT_NE(state.text, before);
  // Escape brings back the text given to StartLineEdit byte for byte, after a deletion and
  // insertions; Enter afterwards still reports Accepted.
  EXPECT_EQ(ui::ApplyLineEditKey(state, 27, false), ui::LineEditEffect::Cancelled);
  EXPECT_EQ(state.text, before);
  EXPECT_EQ(ui::ApplyLineEditKey(state, 13, false), ui::LineEditEffect::Accepted);
}

TEST(LineEditor, ControlCharactersAreNotInserted) {
  // A line break typed into the project title would end the file's first
  // line early; no control byte other than the editing keys goes in.
  ui::LineEditState state = ui::StartLineEdit("ab", ui::kRussianAlphabet);
  // Tab, line feed, other bytes below 32 and 127 are all refused with None, leaving text and
  // cursor unchanged.
  for (const unsigned char key : {9, 10, 11, 0, 2, 26, 31, 127}) {
    EXPECT_EQ(ui::ApplyLineEditKey(state, key, false), ui::LineEditEffect::None) << int(key);
  }
  EXPECT_EQ(state.text, "ab");
  EXPECT_EQ(state.cursor, 3);
  // Blank and the characters above 127 (a letter from a Cyrillic keyboard,
  // the last code page 866 character) are printable.
  for (const unsigned char key : {32, 0xE0, 0xFF}) {
    EXPECT_EQ(ui::ApplyLineEditKey(state, key, false), ui::LineEditEffect::Changed) << int(key);
  }
  // Bytes above 127 go in as they are, not changed by the Russian alphabet.
  EXPECT_EQ(state.text, "ab \xE0\xFF");
}

TEST(LineEditor, LineLengthIsBounded) {
  ui::LineEditState state = ui::StartLineEdit(std::string(ui::kMaxLineLength, 'a'), 0);
  // A text already at kMaxLineLength takes no more characters; the extra "b" is refused with None.
  EXPECT_EQ(ui::ApplyLineEditKey(state, 'b', false), ui::LineEditEffect::None);
  EXPECT_EQ(state.text.size(), ui::kMaxLineLength);
}

}  // namespace
