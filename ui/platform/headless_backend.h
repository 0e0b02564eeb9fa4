// The headless back end: an in-memory client area of a fixed size, keys and
// mouse events from the key script only. The end of the script, when the
// program asks for a key, is a confirmed close.
#pragma once

#include "ui/platform/device_ops.h"

namespace platform {

// Fills `ops` with the headless operations for a width × height client area.
void FillHeadlessOps(DeviceOps& ops, int width, int height);

// Binds the headless back end into the device table.
void BindHeadlessDevice(int width, int height);

}  // namespace platform
