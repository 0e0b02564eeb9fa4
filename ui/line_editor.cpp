// Text line editor; see line_editor.h.
#include "ui/line_editor.h"

#include "ui/keyboard_layouts.h"

namespace ui {

namespace {

constexpr unsigned char kCtrlA = 1;
constexpr unsigned char kCtrlG = 7;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kCtrlL = 12;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kCtrlR = 18;
constexpr unsigned char kEscape = 27;
constexpr unsigned char kLeft = 75;
constexpr unsigned char kRight = 77;
constexpr unsigned char kDelete = 83;

LineEditEffect SwitchAlphabet(LineEditState& state, int alphabet) {
  state.alphabet = alphabet;
  return LineEditEffect::AlphabetChanged;
}

}  // namespace

LineEditState StartLineEdit(std::string_view text, int alphabet) {
  LineEditState state;
  state.text = std::string(text.substr(0, kMaxLineLength));
  state.original = std::string(text);
  state.cursor = static_cast<int>(state.text.size()) + 1;
  state.alphabet = alphabet;
  return state;
}

LineEditEffect ApplyLineEditKey(LineEditState& state, unsigned char key, bool extended) {
  const int length = static_cast<int>(state.text.size());
  if (extended) {
    if (key == kLeft && state.cursor > 1) {
      --state.cursor;
      return LineEditEffect::Changed;
    }
    if (key == kRight && state.cursor <= length) {
      ++state.cursor;
      return LineEditEffect::Changed;
    }
    if (key == kDelete && state.cursor <= length) {
      state.text.erase(static_cast<std::size_t>(state.cursor - 1), 1);
      return LineEditEffect::Changed;
    }
    return LineEditEffect::None;
  }
  switch (key) {
    case kBackspace:
      if (state.cursor <= 1) return LineEditEffect::None;
      state.text.erase(static_cast<std::size_t>(state.cursor - 2), 1);
      --state.cursor;
      return LineEditEffect::Changed;
    case kEnter:
      return LineEditEffect::Accepted;
    case kEscape:
      state.text = state.original;
      state.cursor = static_cast<int>(state.text.size()) + 1;
      return LineEditEffect::Cancelled;
    case kCtrlA:
      return SwitchAlphabet(state,
                            state.alphabet != kLatinAlphabet ? kLatinAlphabet : kRussianAlphabet);
    case kCtrlL:
      return SwitchAlphabet(state, kLatinAlphabet);
    case kCtrlR:
      return SwitchAlphabet(state, kRussianAlphabet);
    case kCtrlG:
      return SwitchAlphabet(state, kGreekAlphabet);
    default:
      break;
  }
  if (state.text.size() >= kMaxLineLength) return LineEditEffect::None;
  const unsigned char typed =
      key >= 32 && key <= 126 ? ApplyAlphabet(state.alphabet, key) : key;
  state.text.insert(static_cast<std::size_t>(state.cursor - 1), 1, static_cast<char>(typed));
  ++state.cursor;
  return LineEditEffect::Changed;
}

}  // namespace ui
