// The one table of procedure variables through which the program reaches the
// window, key stream, mouse and raster device. Start-up binds a back end (an
// SDL window or the headless in-memory screen) into it once; everything above
// ui/platform calls the free functions of window.h and raster_device.h, which
// go through this table.
#pragma once

#include <cstdint>

#include "ui/platform/raster_device.h"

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

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  int dayOfWeek = 0;  // 0 Sunday … 6 Saturday
};

struct DeviceOps {
  // Window, key stream and mouse.
  void (*RegisterWindowClass)() = nullptr;
  void (*OpenWindow)() = nullptr;
  bool (*KeyPressed)() = nullptr;
  std::uint8_t (*ReadKey)() = nullptr;
  void (*Delay)(int milliseconds) = nullptr;
  MouseState (*MousePos)() = nullptr;
  MouseState (*MouseScreenPos)() = nullptr;
  void (*SetMouseScreenPos)(int x, int y) = nullptr;
  void (*ShowMouse)() = nullptr;
  void (*HideMouse)() = nullptr;
  bool (*MousePresent)() = nullptr;
  void (*ResetMouse)() = nullptr;
  ScreenPoint (*ClientOrigin)(int width, int height) = nullptr;
  Date (*GetDate)() = nullptr;
  void (*CloseDevice)() = nullptr;

  // Raster device.
  void (*InitPalette)() = nullptr;
  void (*InitDevice)() = nullptr;
  int (*GetMaxX)() = nullptr;
  int (*GetMaxY)() = nullptr;
  void (*ResetFrameBuffer)() = nullptr;
  void (*Blit)() = nullptr;
  void (*SetDrawThrough)(int flag) = nullptr;
  void (*SetBackgroundScheme)(int scheme) = nullptr;
  int (*GetBackgroundScheme)() = nullptr;
  void (*SetColor)(int color) = nullptr;
  int (*GetColor)() = nullptr;
  void (*SetWriteMode)(int mode) = nullptr;
  void (*SetLineStyle)(int style, int pattern, int thickness) = nullptr;
  void (*SetViewPort)(int x1, int y1, int x2, int y2) = nullptr;
  void (*FillBackground)(int x1, int y1, int x2, int y2) = nullptr;
  void (*ClearRect)(int x1, int y1, int x2, int y2) = nullptr;
  void (*ClearViewPort)() = nullptr;
  void (*ClearDevice)() = nullptr;
  void (*MoveTo)(int x, int y) = nullptr;
  void (*LineTo)(int x, int y) = nullptr;
  void (*Line)(int x1, int y1, int x2, int y2) = nullptr;
  void (*XorLine)(int x1, int y1, int x2, int y2) = nullptr;
  void (*MoveTo3)(int x, int y, std::int32_t z) = nullptr;
  void (*LineTo3)(int x, int y, std::int32_t z) = nullptr;
  void (*HSpanZ)(int x1, int y, std::int32_t z1, int x2, int y2, std::int32_t z2) = nullptr;
  void (*FillTriangleZ)(DepthPoint a, DepthPoint b, DepthPoint c) = nullptr;
  void (*ScreenLine)(int x1, int y1, int x2, int y2) = nullptr;
};

// The table. Before a back end is bound it holds the headless defaults of a
// 1280 × 800 screen, so library code and tests never call through a null entry.
namespace detail {
// Filled on first use; constant-initialised, so no start-up order matters.
inline DeviceOps ops;
inline bool opsReady = false;
DeviceOps& FillDefaultOps();
}  // namespace detail

// Inline and without a guard: every pixel span goes through it.
inline DeviceOps& Ops() {
  if (!detail::opsReady) [[unlikely]] return detail::FillDefaultOps();
  return detail::ops;
}

}  // namespace platform
