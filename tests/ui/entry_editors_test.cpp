// The number entry and the line editor driven by key scripts on the headless
// screen.
#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "headless_panel.h"
#include "support/reference_image.h"
#include "ui/keyboard_layouts.h"
#include "ui/line_editor.h"
#include "ui/number_entry.h"
#include "ui/platform/input_state.h"
#include "ui/platform/stroke_font.h"

namespace {

using kelmira::test_support::HeadlessPanel;

class EntryEditors : public HeadlessPanel {
 protected:
  void SetUp() override { StartScreen(1024, 768); }
};

TEST_F(EntryEditors, EditValueKeyScripts) {
  struct Case {
    const char* keys;
    int status;
    float value;
  };
  const Case cases[] = {
      {"-12,5{Enter}", ui::kEntryRead, -12.5f},
      {"3.25]", ui::kEntryRead, 3.25f},
      {",7 ", ui::kEntryRead, 7.0f},
      {"1.2.3{Enter}", ui::kEntryRead, 1.2f},
      {"abc{Enter}", ui::kEntryRead, 0.0f},
      {"{Enter}", ui::kEntryEmpty, 4.0f},
      {"1 ", ui::kEntryRead, 1.0f},  // the blank accepts
      {"12{Bksp}3{Enter}", ui::kEntryRead, 13.0f},
      {"{Bksp}{Bksp}5{Enter}", ui::kEntryRead, 5.0f},      // nothing to remove: no harm
      {"{Left}5{Up}{PgDn}{Enter}", ui::kEntryRead, 5.0f},  // extended keys are ignored whole
      {"99{Esc}", ui::kEntryCancelled, 4.0f},
      {"99[", ui::kEntryCancelled, 4.0f},
      {"{Click 10 10}", ui::kEntryEmpty, 4.0f},   // a left click is a blank
      {"8{RClick 10 10}", ui::kEntryRead, 8.0f},  // a right click is Enter
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    float value = 4.0f;
    int status = 99;
    ui::EditValue("Length;Length;D~lugo~s~c", value, status);
    EXPECT_EQ(status, c.status) << c.keys;
    EXPECT_FLOAT_EQ(value, c.value) << c.keys;
    EXPECT_TRUE(AllKeysRead()) << c.keys;
  }
}

// A flood of keys past the queue's 1024 bytes (a window's events drained at
// once) keeps the newest 1024 in their order and the entry reads them all at
// once: 476 Escapes that would cancel it are dropped, then 511 pairs of "9"
// and Backspace cancel each other only in their order, and "4", Enter.
TEST_F(EntryEditors, FloodedKeyQueueKeepsTheNewestKeysInOrder) {
  platform::KeyQueue& queue = platform::Input().keyQueue;
  for (int i = 0; i < 476; ++i) queue.Push(27);
  for (int i = 0; i < 511; ++i) {
    queue.Push('9');
    queue.Push(8);
  }
  queue.Push('4');
  queue.Push(13);
  ASSERT_EQ(queue.Count(), platform::KeyQueue::kCapacity);
  float value = 1.0f;
  int status = ui::kEntryCancelled;
  ui::EditValue("Length", value, status);
  EXPECT_EQ(status, ui::kEntryRead);
  EXPECT_EQ(value, 4.0f);
  EXPECT_TRUE(queue.Empty());
  // Still answering: the next keys are read as ever.
  Keys("7{Enter}");
  ui::EditValue("Length", value, status);
  EXPECT_EQ(value, 7.0f);
  EXPECT_TRUE(AllKeysRead());
}

TEST_F(EntryEditors, EditValueIntRoundsHalvesToEven) {
  struct Case {
    const char* keys;
    int status;
    int value;
  };
  const Case cases[] = {{"2.5{Enter}", ui::kEntryRead, 2},
                        {"3.5{Enter}", ui::kEntryRead, 4},
                        {"-7.6{Enter}", ui::kEntryRead, -8},
                        {"{Enter}", ui::kEntryEmpty, 3},
                        {"{Esc}", ui::kEntryCancelled, 3}};
  for (const Case& c : cases) {
    Keys(c.keys);
    int value = 3;
    int status = 99;
    ui::EditValueInt("Count", value, status);
    EXPECT_EQ(status, c.status) << c.keys;
    EXPECT_EQ(value, c.value) << c.keys;
  }
}

TEST_F(EntryEditors, EditLineKeyScripts) {
  struct Case {
    const char* before;
    int alphabet;
    const char* keys;
    const char* after;  // UTF-8
    int status;
    int alphabetAfter;
  };
  const Case cases[] = {
      {"", ui::kLatinAlphabet, "{Ctrl-R}ghbdtn{Enter}", "привет", 1, ui::kRussianAlphabet},
      {"", ui::kRussianAlphabet, "ghbdtn{Enter}", "привет", 1, ui::kRussianAlphabet},
      {"", ui::kLatinAlphabet, "{Ctrl-G}abg{Ctrl-A}x{Enter}", "αβγx", 1, ui::kLatinAlphabet},
      {"Dom", ui::kLatinAlphabet, "{Bksp}{Bksp}Z{Ctrl-R}f{Esc}", "Dom", -1, ui::kRussianAlphabet},
      {"abcd", ui::kLatinAlphabet, "{Left}{Left}{Byte 0}{Byte 83}{Enter}", "abd", 1, 0},
      {"ab", ui::kLatinAlphabet, "{Left}{Left}{Left}{Left}X{Enter}", "Xab", 1, 0},
      {"ab", ui::kLatinAlphabet, "{Right}{Right}Y{Enter}", "abY", 1, 0},
      {"a\\b|c", ui::kLatinAlphabet, "{Home}{End}{Up}{Enter}", "a\\b|c", 1, 0},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    ui::TheMenuState().alphabet = c.alphabet;
    std::string text = base::ToCp866(c.before);
    int status = 0;
    ui::EditLine("Name;Name;Nazwa", text, status);
    EXPECT_EQ(base::Cp866ToUtf8(text), c.after) << c.keys;
    EXPECT_EQ(status, c.status) << c.keys;
    EXPECT_EQ(ui::TheMenuState().alphabet, c.alphabetAfter) << c.keys;
    EXPECT_EQ(platform::TheFontState().textMode, 0) << c.keys;  // escapes on again
    EXPECT_TRUE(AllKeysRead()) << c.keys;
  }
}

TEST_F(EntryEditors, EditTextKeepsCancelledText) {
  Keys("xyz{Esc}");
  std::string text = "old";
  ui::EditText("Title", text);
  EXPECT_EQ(text, "old");
}

// The panel as the user sees it at the end of an entry: prompt, old value,
// typed input, its copy and the echoed value; and the line editor with its
// Greek help and cursor.
TEST_F(EntryEditors, PanelPicturesMatchReferences) {
  Keys("-12,5{Enter}");
  float value = 534.5f;
  int status = 0;
  ui::EditValue("Length;Length;D~lugo~s~c", value, status);
  const int top = ui::TheMenuState().layout.panelTop - 2;
  const std::string folder = std::string(KELMIRA_TEST_DATA) + "/ui/menu_images/";
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      kelmira::test_support::ScreenRows(top, 768), folder + "number_entry_1024.png"));

  Keys("{Ctrl-G}abg{Left}{Enter}");
  ui::TheMenuState().alphabet = ui::kLatinAlphabet;
  std::string text = "Dom";
  ui::EditLine("Name;Name;Nazwa", text, status);
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      kelmira::test_support::ScreenRows(top, 768), folder + "line_editor_greek_1024.png"));
}

}  // namespace
