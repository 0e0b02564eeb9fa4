// The window the SDL window tests drive, as a program of its own: a white
// client area with a red bar, then every key byte read is reported on the
// file descriptor given as "key x y button" lines. "!" posts a close request,
// as the window manager's close button does; "?" polls for a key as a
// picture being drawn does and reports it as "polled key".
//
//   key_echo_window FD DISPLAY
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/platform/input_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/sdl_backend.h"
#include "ui/platform/window.h"

namespace {

using namespace platform;

[[noreturn]] void RunKeyEchoWindow(int out, const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  std::string error;
  if (!InitSdlVideo(error)) {
    dprintf(out, "error %s\n", error.c_str());
    _exit(3);
  }
  BindSdlDevice();
  ResetInputState();
  InitPalette();
  OpenWindow();
  InitDevice();
  ResetFrameBuffer();
  SetBackgroundScheme(4);
  SetColor(0);
  ClearRect(0, 0, GetMaxX() - 1, GetMaxY() - 1);
  SetColor(12);
  for (int y = 100; y < 110; ++y) Line(100, y, 300, y);
  KeyPressed();
  PresentScreen();
  dprintf(out, "ready\n");
  for (;;) {
    const int key = ReadKey();
    if (key == '?') {
      // As a long picture does: polls between its faces until a key waits.
      while (!KeyPressed()) {
      }
      dprintf(out, "polled %d\n", ReadKey());
      continue;
    }
    if (key == '!') {
      SDL_Event close{};
      close.type = SDL_WINDOWEVENT;
      close.window.event = SDL_WINDOWEVENT_CLOSE;
      SDL_PushEvent(&close);
      continue;
    }
    const MouseState mouse = MousePos();
    dprintf(out, "%d %d %d %d\n", key, mouse.x, mouse.y, mouse.button);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FD DISPLAY\n", argv[0]);
    return 2;
  }
  RunKeyEchoWindow(std::atoi(argv[1]), argv[2]);
}
