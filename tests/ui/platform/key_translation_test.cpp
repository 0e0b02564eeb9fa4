// Key bytes and mouse state produced from SDL keyboard, text and mouse events.
#include "ui/platform/key_translation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<int>;

// Only the first count entries of bytes belong to the event; anything after them is ignored.
Bytes BytesOf(const TranslatedInput& input) {
  return Bytes(input.bytes.begin(), input.bytes.begin() + input.count);
}

// The event is zero-filled, so repeat and the other fields start at 0. When no scancode is given,
// the one SDL reports for the keycode is used. Non-Latin layouts pass the physical key explicitly,
// because their keycode is the typed letter's code point.
SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE,
                  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.keysym.scancode =
      scancode != SDL_SCANCODE_UNKNOWN ? scancode : SDL_GetScancodeFromKey(sym);
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Copying at most size − 1 bytes into the zeroed buffer keeps the text NUL-terminated.
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  return event;
}

// A key press as SDL delivers it: key-down, then the text it types (if any).
Bytes Press(SDL_Keycode sym, Uint16 mod = KMOD_NONE, const char* text = nullptr,
            SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  // Each press gets a fresh translator, so no state carries over between presses. The key-down and
  // its text event share that translator, which lets a key-down that already produced bytes
  // suppress the text that follows it.
  KeyTranslator translator;
  Bytes bytes = BytesOf(TranslateEvent(KeyDown(sym, mod, scancode), translator));
  if (text != nullptr) {
    const Bytes typed = BytesOf(TranslateEvent(Text(text), translator));
    bytes.insert(bytes.end(), typed.begin(), typed.end());
  }
  return bytes;
}

// Each row must give the pair 0, code. Left and right Ctrl or Shift match the same row, and Num
// Lock or Caps Lock on top does not change the match.
TEST(KeyTranslation, EveryTableRowGivesZeroAndItsCode) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
    int code;
  } rows[] = {
      {SDLK_LEFT, KMOD_NONE, 75},
      {SDLK_RIGHT, KMOD_NONE, 77},
      {SDLK_UP, KMOD_NONE, 72},
      {SDLK_DOWN, KMOD_NONE, 80},
      {SDLK_LEFT, KMOD_LCTRL, 115},
      {SDLK_RIGHT, KMOD_RCTRL, 116},
      {SDLK_UP, KMOD_LCTRL, 141},
      {SDLK_DOWN, KMOD_LCTRL, 145},
      {SDLK_LEFT, KMOD_LSHIFT, 155},
      {SDLK_RIGHT, KMOD_RSHIFT, 157},
      {SDLK_UP, KMOD_LSHIFT, 152},
      {SDLK_DOWN, KMOD_LSHIFT, 160},
      {SDLK_PAGEUP, KMOD_NONE, 73},
      {SDLK_PAGEDOWN, KMOD_NONE, 81},
      {SDLK_CLEAR, KMOD_NONE, 181},
      {SDLK_HOME, KMOD_NONE, 71},
      {SDLK_END, KMOD_NONE, 79},
      {SDLK_HOME, KMOD_LCTRL, 119},
      {SDLK_END, KMOD_LCTRL, 117},
      // Num Lock and Caps Lock do not take part in the match.
      {SDLK_LEFT, KMOD_NUM | KMOD_CAPS, 75},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Press(row.key, row.mod), (Bytes{0, row.code}))
        << SDL_GetKeyName(row.key) << " mod " << row.mod;
  }
}

// These combinations have no row and give no bytes. Ctrl+Shift+Left matches neither the Ctrl nor
// the Shift row, and a modifier key pressed alone gives nothing.
TEST(KeyTranslation, KeysWithoutARowGiveNothing) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
  } keys[] = {
      {SDLK_LEFT, KMOD_LCTRL | KMOD_LSHIFT},
      {SDLK_PAGEUP, KMOD_LSHIFT},
      {SDLK_HOME, KMOD_LSHIFT},
      {SDLK_END, KMOD_LSHIFT},
      {SDLK_PAGEDOWN, KMOD_LCTRL},
      {SDLK_F1, KMOD_NONE},
      {SDLK_F10, KMOD_NONE},
      {SDLK_INSERT, KMOD_NONE},
      {SDLK_LEFT, KMOD_LALT},
      {SDLK_LSHIFT, KMOD_LSHIFT},
      {SDLK_LCTRL, KMOD_LCTRL},
  };
  for (const auto& k : keys) {
    EXPECT_EQ(Press(k.key, k.mod), Bytes{}) << SDL_GetKeyName(k.key) << " mod " << k.mod;
  }
}

// Return gives 13 with or without Shift but 10 with Ctrl, and keypad Enter gives 13 too. Delete
// gives 0, 83 with or without Shift but nothing with Ctrl.
TEST(KeyTranslation, ControlCharactersAndDelete) {
  EXPECT_EQ(Press(SDLK_RETURN), Bytes{13});
  EXPECT_EQ(Press(SDLK_KP_ENTER, KMOD_NUM), Bytes{13});
  EXPECT_EQ(Press(SDLK_RETURN, KMOD_LSHIFT), Bytes{13});
  EXPECT_EQ(Press(SDLK_RETURN, KMOD_LCTRL), Bytes{10});
  EXPECT_EQ(Press(SDLK_ESCAPE), Bytes{27});
  EXPECT_EQ(Press(SDLK_BACKSPACE), Bytes{8});
  EXPECT_EQ(Press(SDLK_TAB), Bytes{9});
  EXPECT_EQ(Press(SDLK_TAB, KMOD_LSHIFT), Bytes{9});
  EXPECT_EQ(Press(SDLK_DELETE), (Bytes{0, 83}));
  EXPECT_EQ(Press(SDLK_DELETE, KMOD_LSHIFT), (Bytes{0, 83}));
  EXPECT_EQ(Press(SDLK_DELETE, KMOD_LCTRL), Bytes{});
}

// Ctrl with a letter gives the letter's place in the alphabet, so a is 1 and z is 26, and adding
// Shift changes nothing.
TEST(KeyTranslation, CtrlLetterFromTheKeyCodeOrThePhysicalKey) {
  EXPECT_EQ(Press(SDLK_a, KMOD_LCTRL), Bytes{1});
  EXPECT_EQ(Press(SDLK_z, KMOD_RCTRL), Bytes{26});
  EXPECT_EQ(Press(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT), Bytes{26});
  // A Russian layout gives "я" on the Z key; Ctrl-Z still arrives, and the
  // text SDL may send for it is dropped.
  EXPECT_EQ(Press(0x044F, KMOD_LCTRL, "я", SDL_SCANCODE_Z), Bytes{26});
  // Ctrl with digits or punctuation types nothing.
  EXPECT_EQ(Press(SDLK_1, KMOD_LCTRL, "1"), Bytes{});
  // Ctrl with a comma gives nothing, and its "," text event is dropped as well.
  EXPECT_EQ(Press(SDLK_COMMA, KMOD_LCTRL, ","), Bytes{});
}

// Only the text event carries printable characters: a press of "a" gives the one byte 'a', not
// two.
TEST(KeyTranslation, PrintableCharactersComeFromTextEvents) {
  EXPECT_EQ(Press(SDLK_a, KMOD_NONE, "a"), Bytes{'a'});
  EXPECT_EQ(Press(SDLK_a, KMOD_LSHIFT, "A"), Bytes{'A'});
  EXPECT_EQ(Press(SDLK_2, KMOD_LSHIFT, "@"), Bytes{'@'});
  EXPECT_EQ(Press(SDLK_SPACE, KMOD_NONE, " "), Bytes{' '});
  // Right Alt is AltGr on many layouts and keeps its characters.
  EXPECT_EQ(Press(SDLK_q, KMOD_RALT, "@"), Bytes{'@'});
  // Left Alt combinations belong to the window system.
  EXPECT_EQ(Press(SDLK_x, KMOD_LALT, "x"), Bytes{});
}

// Cyrillic text maps one character to one byte. Characters with no mapping are dropped from inside
// a text event while the rest keep their order, so "aЯ€b" gives 'a', 159, 'b'.
TEST(KeyTranslation, TypedCyrillicBecomesCodePage866AndOthersAreDropped) {
  EXPECT_EQ(Press(0x0436, KMOD_NONE, "ж", SDL_SCANCODE_SEMICOLON), Bytes{166});
  EXPECT_EQ(Press(0x0416, KMOD_LSHIFT, "Ж", SDL_SCANCODE_SEMICOLON), Bytes{134});
  EXPECT_EQ(Press(0x0451, KMOD_NONE, "ё", SDL_SCANCODE_GRAVE), Bytes{241});
  KeyTranslator translator;
  EXPECT_EQ(BytesOf(TranslateEvent(Text("€"), translator)), Bytes{});
  EXPECT_EQ(BytesOf(TranslateEvent(Text("aЯ€b"), translator)), (Bytes{'a', 159, 'b'}));
}

// With Num Lock off, keypad keys act as cursor keys: 4 gives Left (0, 75), Ctrl+8 gives Ctrl-Up
// (0, 141), 9 gives PgUp, and 5 gives 0, 181 like Clear. Keypad 0 gives nothing, and the digit
// text that follows is dropped. With Num Lock on, only the text "4" arrives.
TEST(KeyTranslation, KeypadWithoutNumLockActsAsCursorKeysAndTypesNothing) {
  EXPECT_EQ(Press(SDLK_KP_4, KMOD_NONE, "4"), (Bytes{0, 75}));
  EXPECT_EQ(Press(SDLK_KP_8, KMOD_LCTRL, "8"), (Bytes{0, 141}));
  EXPECT_EQ(Press(SDLK_KP_9, KMOD_NONE, "9"), (Bytes{0, 73}));
  EXPECT_EQ(Press(SDLK_KP_5, KMOD_NONE, "5"), (Bytes{0, 181}));
  EXPECT_EQ(Press(SDLK_KP_PERIOD, KMOD_NONE, "."), (Bytes{0, 83}));
  EXPECT_EQ(Press(SDLK_KP_0, KMOD_NONE, "0"), Bytes{});
  EXPECT_EQ(Press(SDLK_KP_4, KMOD_NUM, "4"), Bytes{'4'});
}

// A key-down marked as a repeat still gives the full key bytes.
TEST(KeyTranslation, RepeatedKeyDownsCountAsPresses) {
  KeyTranslator translator;
  SDL_Event repeat = KeyDown(SDLK_RIGHT);
  repeat.key.repeat = 1;
  EXPECT_EQ(BytesOf(TranslateEvent(repeat, translator)), (Bytes{0, 77}));
}

// clicks defaults to 1, a single click.
SDL_Event Button(Uint8 button, int x, int y, Uint8 clicks = 1) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.clicks = clicks;
  return event;
}

// A left press gives a space and reports Press with its position and button 1. Motion gives no
// bytes and reports Move with button 0. A middle press gives 'B' but reports no mouse action, and
// an X1 press gives nothing.
TEST(KeyTranslation, MouseButtonsGiveKeysAndButtonState) {
  KeyTranslator translator;
  TranslatedInput left = TranslateEvent(Button(SDL_BUTTON_LEFT, 10, 20), translator);
  EXPECT_EQ(BytesOf(left), Bytes{' '});
  EXPECT_EQ(left.mouse, TranslatedInput::Mouse::Press);
  EXPECT_EQ(left.x, 10);
  EXPECT_EQ(left.y, 20);
  EXPECT_EQ(left.button, 1);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 11;
  motion.motion.y = 21;
  const TranslatedInput moved = TranslateEvent(motion, translator);
  EXPECT_EQ(moved.mouse, TranslatedInput::Mouse::Move);
  EXPECT_EQ(moved.button, 0);
  EXPECT_EQ(BytesOf(moved), Bytes{});

  // A right double click is two presses: two Enters.
  Bytes enters = BytesOf(TranslateEvent(Button(SDL_BUTTON_RIGHT, 5, 6, 1), translator));
  const TranslatedInput second = TranslateEvent(Button(SDL_BUTTON_RIGHT, 5, 6, 2), translator);
  // at(0) throws if the second right press gives no byte, so a missing Enter fails the test rather
  // than reading past the end.
  enters.push_back(BytesOf(second).at(0));
  EXPECT_EQ(enters, (Bytes{13, 13}));
  // The event with clicks = 2 reports button 2, where the left single click reported 1.
  EXPECT_EQ(second.button, 2);

  const TranslatedInput middle = TranslateEvent(Button(SDL_BUTTON_MIDDLE, 1, 1), translator);
  EXPECT_EQ(BytesOf(middle), Bytes{'B'});
  EXPECT_EQ(middle.mouse, TranslatedInput::Mouse::None);
  EXPECT_EQ(BytesOf(TranslateEvent(Button(SDL_BUTTON_X1, 1, 1), translator)), Bytes{});
}

// One notch up gives 0, 173 and one notch down 0, 181, the same pairs as {WheelUp} and {WheelDown}
// in key scripts. SDL_MOUSEWHEEL_FLIPPED reverses the sign, so y = −1 then reads as up. A purely
// horizontal notch gives nothing.
TEST(KeyTranslation, WheelNotchesGiveTheWheelCodes) {
  KeyTranslator translator;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  EXPECT_EQ(BytesOf(TranslateEvent(wheel, translator)), (Bytes{0, 173}));
  wheel.wheel.y = -1;
  EXPECT_EQ(BytesOf(TranslateEvent(wheel, translator)), (Bytes{0, 181}));
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(BytesOf(TranslateEvent(wheel, translator)), (Bytes{0, 173}));
  wheel.wheel.y = 0;
  wheel.wheel.x = 1;
  EXPECT_EQ(BytesOf(TranslateEvent(wheel, translator)), Bytes{});
}

}  // namespace
}  // namespace platform
