// Start of the platform layer for the program: the back end chosen by the
// command line, bound into the device table, with the key script loaded.
#pragma once

#include <string>
#include <vector>

#include "ui/platform/key_script.h"

namespace platform {

struct PlatformOptions {
  bool headless = false;
  int width = 1280;  // headless client size
  int height = 800;
  // Off: pictures are drawn on the program's thread alone. On, a second
  // thread shares the drawing where the machine has more than one core.
  bool secondDrawingThread = true;
  std::vector<ScriptItem> script;
};

// Binds the back end and loads the script. False, with a message for
// standard error, when a window was wanted and there is no display.
bool StartPlatform(const PlatformOptions& options, std::string& error);

}  // namespace platform
