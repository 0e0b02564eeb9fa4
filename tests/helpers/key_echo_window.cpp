// The window the SDL window tests drive, as a program of its own: a white
// client area with a red bar, then every key byte read is reported on the
// file descriptor given as "key x y button" lines. "!" posts a close request,
// as the window manager's close button does; "?" polls for a key as a
// picture being drawn does and reports it as "polled key". With "nobox" the
// window system's box for the close question cannot be shown: the fallback
// question reports "fallback" and takes "y" as yes.
//
//   key_echo_window FD DISPLAY [nobox]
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

int out = -1;

bool NoBox(bool&) { return false; }

bool FallbackQuestion() {
  dprintf(out, "fallback\n");
  return ReadKey() == 'y';
}

[[noreturn]] void RunKeyEchoWindow(const std::string& display, bool withoutBox) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  std::string error;
  if (!InitSdlVideo(error)) {
    dprintf(out, "error %s\n", error.c_str());
    _exit(3);
  }
  BindSdlDevice();
  SetCloseQuestionFallback(FallbackQuestion);
  if (withoutBox) SetCloseQuestionBox(NoBox);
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
  const bool withoutBox = argc == 4 && std::string(argv[3]) == "nobox";
  if (argc != 3 && !withoutBox) {
    std::fprintf(stderr, "usage: %s FD DISPLAY [nobox]\n", argv[0]);
    return 2;
  }
  out = std::atoi(argv[1]);
  RunKeyEchoWindow(argv[2], withoutBox);
}
