// The device table; see device_ops.h.
#include "ui/platform/device_ops.h"

#include "ui/platform/headless_backend.h"

namespace platform {

DeviceOps& detail::FillDefaultOps() {
  FillHeadlessOps(ops, 1280, 800);
  opsReady = true;
  return ops;
}

}  // namespace platform
