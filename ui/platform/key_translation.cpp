// Key bytes of SDL events: the extended-key table (arrows, Page Up/Down,
// Home, End, keypad 5), Delete, the control characters, Ctrl+letter, typed
// characters as code page 866 bytes, and the mouse buttons and wheel.
#include "ui/platform/key_translation.h"

#include "base/code_pages.h"

namespace platform {

namespace {

enum class VirtualKey { None, Left, Right, Up, Down, PageUp, PageDown, Home, End, Clear, Delete };

struct TableRow {
  VirtualKey key;
  bool ctrl;
  bool shift;
  std::uint8_t code;
};

// Rows are matched in order, with Ctrl and Shift equal to the row's flags
// exactly. Shift+arrow takes the codes of Alt+arrow of a PC keyboard.
constexpr TableRow kKeyTable[] = {
    {VirtualKey::Left, false, false, 75},   {VirtualKey::Right, false, false, 77},
    {VirtualKey::Up, false, false, 72},     {VirtualKey::Down, false, false, 80},
    {VirtualKey::Left, true, false, 115},   {VirtualKey::Right, true, false, 116},
    {VirtualKey::Up, true, false, 141},     {VirtualKey::Down, true, false, 145},
    {VirtualKey::Left, false, true, 155},   {VirtualKey::Right, false, true, 157},
    {VirtualKey::Up, false, true, 152},     {VirtualKey::Down, false, true, 160},
    {VirtualKey::PageUp, false, false, 73}, {VirtualKey::PageDown, false, false, 81},
    {VirtualKey::Clear, false, false, 181}, {VirtualKey::Home, false, false, 71},
    {VirtualKey::End, false, false, 79},    {VirtualKey::Home, true, false, 119},
    {VirtualKey::End, true, false, 117},
};

// The keypad keys act as cursor keys when Num Lock is off.
VirtualKey KeypadKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_4:
      return VirtualKey::Left;
    case SDLK_KP_6:
      return VirtualKey::Right;
    case SDLK_KP_8:
      return VirtualKey::Up;
    case SDLK_KP_2:
      return VirtualKey::Down;
    case SDLK_KP_9:
      return VirtualKey::PageUp;
    case SDLK_KP_3:
      return VirtualKey::PageDown;
    case SDLK_KP_7:
      return VirtualKey::Home;
    case SDLK_KP_1:
      return VirtualKey::End;
    case SDLK_KP_5:
      return VirtualKey::Clear;
    case SDLK_KP_PERIOD:
      return VirtualKey::Delete;
    default:
      return VirtualKey::None;
  }
}

bool IsKeypadDigitOrPoint(SDL_Keycode sym) {
  return (sym >= SDLK_KP_1 && sym <= SDLK_KP_0) || sym == SDLK_KP_PERIOD;
}

VirtualKey KeyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LEFT:
      return VirtualKey::Left;
    case SDLK_RIGHT:
      return VirtualKey::Right;
    case SDLK_UP:
      return VirtualKey::Up;
    case SDLK_DOWN:
      return VirtualKey::Down;
    case SDLK_PAGEUP:
      return VirtualKey::PageUp;
    case SDLK_PAGEDOWN:
      return VirtualKey::PageDown;
    case SDLK_HOME:
      return VirtualKey::Home;
    case SDLK_END:
      return VirtualKey::End;
    case SDLK_CLEAR:
      return VirtualKey::Clear;
    case SDLK_DELETE:
      return VirtualKey::Delete;
    default:
      return VirtualKey::None;
  }
}

// Letter 1 … 26 of a Ctrl+letter: from the key code on a Latin layout, from
// the physical key where the layout gives another alphabet's letter. 0 for
// anything else (digits, punctuation, function keys).
int ControlLetter(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return key.sym - SDLK_a + 1;
  const bool otherAlphabet = key.sym >= 0x80 && (key.sym & SDLK_SCANCODE_MASK) == 0;
  if (otherAlphabet && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return key.scancode - SDL_SCANCODE_A + 1;
  }
  return 0;
}

TranslatedInput KeyDown(const SDL_Keysym& key, KeyTranslator& translator) {
  TranslatedInput result;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool numLock = (key.mod & KMOD_NUM) != 0;
  translator.dropNextText = false;
  // Left Alt and the system key combinations belong to the window system.
  // Right Alt stays usable: it is AltGr on many layouts.
  if (key.mod & (KMOD_LALT | KMOD_GUI)) {
    translator.dropNextText = true;
    return result;
  }
  VirtualKey virtualKey = KeyOf(key.sym);
  if (!numLock && IsKeypadDigitOrPoint(key.sym)) {
    virtualKey = KeypadKey(key.sym);
    translator.dropNextText = true;  // a keypad key without Num Lock types nothing
  }
  if (virtualKey != VirtualKey::None) {
    if (virtualKey == VirtualKey::Delete) {
      if (!ctrl) {
        result.Add(0);
        result.Add(83);
      }
      return result;
    }
    for (const TableRow& row : kKeyTable) {
      if (row.key == virtualKey && row.ctrl == ctrl && row.shift == shift) {
        result.Add(0);
        result.Add(row.code);
        break;
      }
    }
    return result;
  }
  if (ctrl) translator.dropNextText = true;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      result.Add(ctrl ? 10 : 13);  // Ctrl+Enter is a line feed, as on a PC
      return result;
    case SDLK_ESCAPE:
      if (!ctrl) result.Add(27);
      return result;
    case SDLK_BACKSPACE:
      result.Add(ctrl ? 127 : 8);
      return result;
    case SDLK_TAB:
      if (!ctrl) result.Add(9);
      return result;
    default:
      break;
  }
  if (ctrl) {
    const int letter = ControlLetter(key);
    if (letter != 0) result.Add(static_cast<std::uint8_t>(letter));
  }
  return result;
}

// Printable characters of a text event: ASCII as it is, other characters as
// their code page 866 byte, dropped when code page 866 has none.
TranslatedInput Text(const char* utf8) {
  TranslatedInput result;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p != 0) {
    char32_t cp = 0;
    int length = 1;
    if (*p < 0x80) {
      cp = *p;
    } else if ((*p & 0xE0) == 0xC0) {
      cp = *p & 0x1F;
      length = 2;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0F;
      length = 3;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07;
      length = 4;
    } else {
      ++p;
      continue;
    }
    bool complete = true;
    for (int k = 1; k < length; ++k) {
      if ((p[k] & 0xC0) != 0x80) {
        complete = false;
        length = k;
        break;
      }
      cp = (cp << 6) | (p[k] & 0x3F);
    }
    p += length;
    if (!complete || cp < 0x20 || cp == 0x7F) continue;
    if (cp < 0x80) {
      result.Add(static_cast<std::uint8_t>(cp));
    } else if (const int byte = base::CodePointToCp866(cp); byte >= 0) {
      result.Add(static_cast<std::uint8_t>(byte));
    }
  }
  return result;
}

}  // namespace

TranslatedInput TranslateEvent(const SDL_Event& event, KeyTranslator& translator) {
  TranslatedInput result;
  switch (event.type) {
    case SDL_KEYDOWN:
      return KeyDown(event.key.keysym, translator);
    case SDL_TEXTINPUT:
      if (translator.dropNextText) {
        translator.dropNextText = false;
        return result;
      }
      return Text(event.text.text);
    case SDL_MOUSEMOTION:
      result.mouse = TranslatedInput::Mouse::Move;
      result.x = event.motion.x;
      result.y = event.motion.y;
      result.button = 0;
      return result;
    case SDL_MOUSEBUTTONDOWN:
      // A double click arrives as a second press.
      if (event.button.button == SDL_BUTTON_LEFT) {
        result.mouse = TranslatedInput::Mouse::Press;
        result.x = event.button.x;
        result.y = event.button.y;
        result.button = 1;
        result.Add(' ');
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        result.mouse = TranslatedInput::Mouse::Press;
        result.x = event.button.x;
        result.y = event.button.y;
        result.button = 2;
        result.Add(13);
      } else if (event.button.button == SDL_BUTTON_MIDDLE) {
        result.Add('B');
      }
      return result;
    case SDL_MOUSEWHEEL: {
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (notches > 0) {
        result.Add(0);
        result.Add(173);
      } else if (notches < 0) {
        result.Add(0);
        result.Add(181);
      }
      return result;
    }
    default:
      return result;
  }
}

}  // namespace platform
