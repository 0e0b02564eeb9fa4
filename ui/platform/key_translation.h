// Translation of SDL keyboard, text and mouse events into key bytes and mouse
// state, without a display: the SDL back end feeds every event through it.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace platform {

// Carries over from a key-down to the text event that may follow it.
struct KeyTranslator {
  // The key-down already produced its bytes (or must produce none), so the
  // text SDL derives from it is dropped: Ctrl or left Alt held, the keypad
  // without Num Lock.
  bool dropNextText = false;
};

struct TranslatedInput {
  enum class Mouse { None, Move, Press };
  std::array<std::uint8_t, 32> bytes{};
  int count = 0;
  Mouse mouse = Mouse::None;
  int x = 0;
  int y = 0;
  int button = 0;  // new mouse button state for Move (0) and Press (1, 2)

  void Add(std::uint8_t byte) {
    if (count < static_cast<int>(bytes.size())) bytes[count++] = byte;
  }
};

TranslatedInput TranslateEvent(const SDL_Event& event, KeyTranslator& translator);

}  // namespace platform
