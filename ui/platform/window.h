// Window, key stream, mouse and timing operations. Each goes through the
// device table (device_ops.h), so callers never depend on the window system.
#pragma once

#include <cstdint>
#include <span>

#include "ui/platform/device_ops.h"

namespace platform {

void OpenWindow();
// Drains the window's events into the key queue; true when a key waits. Never waits.
bool KeyPressed();
// Next key byte, waiting for one. An extended key is 0 followed by its scan code.
std::uint8_t ReadKey();
// True when the next waiting key is Escape, which is then read; any other
// waiting key stays queued for whoever reads keys next. Long computations
// that the user may abandon ask it.
bool TakeWaitingEscape();
// Puts `keys` in front of the key stream, to be read next in their order: a
// command that must first leave the one running hands itself Escape and its
// own key again.
void PutKeysInFront(std::span<const std::uint8_t> keys);
void Delay(int milliseconds);
// Pointer position (client pixels) and button state of the last mouse event.
MouseState MousePos();
// Current pointer position in screen coordinates, with the last button state.
MouseState MouseScreenPos();
void SetMouseScreenPos(int x, int y);
// The pointer has a display counter: every HideMouse needs its ShowMouse.
void ShowMouse();
void HideMouse();
// Screen coordinates of the client area's top-left corner.
ScreenPoint ClientOrigin();
// Closes the window and ends the program with exit status 0.
[[noreturn]] void CloseDevice();

// Asks the close question some other way (on the panel) where the window
// system cannot show its message box; true means close. Without one the
// window stays open.
void SetCloseQuestionFallback(bool (*ask)());

}  // namespace platform
