// The device table; see device_ops.h.
#include "ui/platform/device_ops.h"

#include "ui/platform/headless_backend.h"

namespace platform {

DeviceOps& Ops() {
  static DeviceOps ops = [] {
    DeviceOps defaults;
    FillHeadlessOps(defaults, 1280, 800);
    return defaults;
  }();
  return ops;
}

}  // namespace platform
