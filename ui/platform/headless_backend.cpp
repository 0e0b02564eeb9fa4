// Headless back end; see headless_backend.h.
#include "ui/platform/headless_backend.h"

#include <algorithm>
#include <cstdlib>

#include "ui/platform/input_state.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/window.h"

namespace platform {

// Function-local static, created on first use.
HeadlessState& TheHeadlessState() {
  static HeadlessState state;
  return state;
}

// Assigning a fresh state clears the pending warp and the recorded document path.
void ResetHeadlessState() { TheHeadlessState() = HeadlessState{}; }

namespace headless {

// The client area's size, set when the back end is bound: it belongs to the
// window, like a real window's size, and is not reset with the program.
int clientWidth = 1280;
int clientHeight = 800;

// Grey class background shown before the program draws anything.
constexpr std::uint32_t kWindowBackground = 0x808080;

// Turns a pending pointer warp into one mouse move: the mouse state takes the pointer position
// with button 0, and the flag is cleared so each warp is seen once.
void Drain() {
  bool& pending = TheHeadlessState().pendingMotion;
  if (!pending) return;
  InputState& in = Input();
  in.MouseX = in.pointerX;
  in.MouseY = in.pointerY;
  in.MouseButton = 0;
  pending = false;
}

void Nothing() {}

bool OpenDocument(const char* path) {
  TheHeadlessState().openedDocument = path;
  return true;
}

void OpenWindow() {
  InputState& in = Input();
  if (!in.WindowCreated) {
    ScreenImage& image = Raster().screen;
    // Only the first open fills the image grey at the client size and clears its dirty box. Later
    // opens keep what was drawn.
    image.pixels.Assign(static_cast<std::size_t>(clientWidth) * clientHeight, kWindowBackground);
    image.width = clientWidth;
    image.height = clientHeight;
    image.ClearDirty();
  }
  in.WindowCreated = true;
}

bool KeyPressed() {
  Drain();
  InputState& in = Input();
  // A poll feeds the script only when no key is queued. With reading false it stops in front of
  // Shot, Close and CloseNo items.
  if (in.keyQueue.Empty()) FeedScript(false);
  return !in.keyQueue.Empty();
}

std::uint8_t ReadKey() {
  Drain();
  InputState& in = Input();
  while (in.keyQueue.Empty()) {
    // With the queue empty and no script left, the device is asked to close before feeding again.
    if (!ScriptPending()) CloseDevice();  // script used up: a confirmed close
    FeedScript(true);
  }
  return in.keyQueue.Pop();
}

// Nothing waits, so delays cost no time headless.
void Delay(int) {}

MouseState MousePos() {
  const InputState& in = Input();
  return {in.MouseX, in.MouseY, in.MouseButton};
}

MouseState MouseScreenPos() {
  const InputState& in = Input();
  return {in.pointerX, in.pointerY, in.MouseButton};
}

// Only the pointer moves here. MousePos reports the new place after the next KeyPressed or ReadKey
// drains the warp.
void SetMouseScreenPos(int x, int y) {
  InputState& in = Input();
  in.pointerX = x;
  in.pointerY = y;
  TheHeadlessState().pendingMotion = true;
}

// The counter is not bounded. Per input_state.h, the pointer counts as shown while it is 0 or
// more.
void ShowMouse() { ++Input().pointerCounter; }
void HideMouse() { --Input().pointerCounter; }
ScreenPoint ClientOrigin() { return {0, 0}; }

// Clears WindowCreated, then ends the process with status 0.
void EndHeadless() {
  Input().WindowCreated = false;
  std::exit(0);
}

int ClientWidth() { return clientWidth; }
int ClientHeight() { return clientHeight; }

}  // namespace headless

void FillHeadlessOps(DeviceOps& ops, int width, int height) {
  // Sizes below 1 are raised to 1, so the image is never empty.
  headless::clientWidth = std::max(width, 1);
  headless::clientHeight = std::max(height, 1);
  // Drops a warp left pending from an earlier binding.
  TheHeadlessState().pendingMotion = false;
  ops.OpenWindow = headless::OpenWindow;
  ops.KeyPressed = headless::KeyPressed;
  ops.ReadKey = headless::ReadKey;
  ops.Delay = headless::Delay;
  ops.MousePos = headless::MousePos;
  ops.MouseScreenPos = headless::MouseScreenPos;
  ops.SetMouseScreenPos = headless::SetMouseScreenPos;
  ops.ShowMouse = headless::ShowMouse;
  ops.HideMouse = headless::HideMouse;
  ops.ClientOrigin = headless::ClientOrigin;
  ops.CloseDevice = headless::EndHeadless;
  ops.ClientWidth = headless::ClientWidth;
  ops.ClientHeight = headless::ClientHeight;
  ops.Present = headless::Nothing;
  ops.OpenDocument = headless::OpenDocument;
}

// Ops() may first fill the headless defaults at 1280 × 800; they are then overwritten with the
// given size.
void BindHeadlessDevice(int width, int height) { FillHeadlessOps(Ops(), width, height); }

}  // namespace platform
