// Window and key stream operations: calls through the device table.
#include "ui/platform/window.h"

#include <cstdlib>

#include "ui/platform/input_state.h"

namespace platform {

void OpenWindow() { Ops().OpenWindow(); }
bool KeyPressed() { return Ops().KeyPressed(); }
std::uint8_t ReadKey() { return Ops().ReadKey(); }

bool TakeWaitingEscape() {
  constexpr std::uint8_t kEscape = 27;
  if (!KeyPressed() || Input().keyQueue.Peek() != kEscape) return false;
  Input().keyQueue.Pop();
  return true;
}
void PutKeysInFront(std::span<const std::uint8_t> keys) {
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) Input().keyQueue.PushFront(*key);
}
void Delay(int milliseconds) { Ops().Delay(milliseconds); }
MouseState MousePos() { return Ops().MousePos(); }
MouseState MouseScreenPos() { return Ops().MouseScreenPos(); }
void SetMouseScreenPos(int x, int y) { Ops().SetMouseScreenPos(x, y); }
void ShowMouse() { Ops().ShowMouse(); }
void HideMouse() { Ops().HideMouse(); }
ScreenPoint ClientOrigin() { return Ops().ClientOrigin(); }

void CloseDevice() {
  Ops().CloseDevice();
  // A bound CloseDevice ends the program itself; this covers one that returns.
  std::exit(0);
}

}  // namespace platform
