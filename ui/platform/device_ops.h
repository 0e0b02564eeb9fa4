// The one table of procedure variables through which the program reaches the
// window, key stream and mouse, and the raster device the client size and
// the presentation of its screen image. Start-up binds a back end (an SDL
// window or the headless in-memory screen) into it once; everything above
// ui/platform calls the free functions of window.h and raster_device.h.
#pragma once

#include <cstdint>

namespace platform {

struct MouseState {
  int x = 0;
  int y = 0;
  int button = 0;  // 0 moved, 1 left press, 2 right press
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

struct DeviceOps {
  // Window, key stream and mouse.
  void (*OpenWindow)() = nullptr;
  bool (*KeyPressed)() = nullptr;
  std::uint8_t (*ReadKey)() = nullptr;
  void (*Delay)(int milliseconds) = nullptr;
  MouseState (*MousePos)() = nullptr;
  MouseState (*MouseScreenPos)() = nullptr;
  void (*SetMouseScreenPos)(int x, int y) = nullptr;
  void (*ShowMouse)() = nullptr;
  void (*HideMouse)() = nullptr;
  ScreenPoint (*ClientOrigin)() = nullptr;
  void (*CloseDevice)() = nullptr;

  // What the raster device (drawn in software, raster_device.h) asks of
  // the back end: the client size, and showing the screen image after Blit.
  int (*ClientWidth)() = nullptr;
  int (*ClientHeight)() = nullptr;
  void (*Present)() = nullptr;

  // Opens a document (UTF-8 path) with the desktop's viewer; false when the
  // viewer could not be started.
  bool (*OpenDocument)(const char* path) = nullptr;
};

// The table. Before a back end is bound it holds the headless defaults of a
// 1280 × 800 screen, so library code and tests never call through a null entry.
namespace detail {
// Filled on first use; constant-initialised, so no start-up order matters.
// The bound back end: binding one sets it, the program's reset leaves it.
inline DeviceOps ops;
inline bool opsReady = false;
DeviceOps& FillDefaultOps();
}  // namespace detail

// Inline and without a guard: every pixel span goes through it.
inline DeviceOps& Ops() {
  if (!detail::opsReady) [[unlikely]]
    return detail::FillDefaultOps();
  return detail::ops;
}

}  // namespace platform
