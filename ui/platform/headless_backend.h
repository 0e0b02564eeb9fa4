// The headless back end: an in-memory client area of a fixed size, keys and
// mouse events from the key script only. The end of the script, when the
// program asks for a key, is a confirmed close.
#pragma once

#include <string>

#include "ui/platform/device_ops.h"

namespace platform {

// What the headless back end keeps between calls.
struct HeadlessState {
  // A pointer warp shows up as a mouse move at the next drain, as on a real
  // window system.
  bool pendingMotion = false;
  // The last path a viewer was asked to open: nothing is shown without a
  // window, so the path is only kept for tests.
  std::string openedDocument;
};

HeadlessState& TheHeadlessState();
void ResetHeadlessState();

// Fills `ops` with the headless operations for a width × height client area.
void FillHeadlessOps(DeviceOps& ops, int width, int height);

// Binds the headless back end into the device table.
void BindHeadlessDevice(int width, int height);

}  // namespace platform
