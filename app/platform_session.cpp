// Platform start from the command line; see platform_session.h.
#include "app/platform_session.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/platform/key_script.h"
#include "ui/platform/platform_start.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/window.h"

namespace app {

namespace {

// KELMIRA_SINGLE_THREAD set to anything but empty or 0 keeps the drawing on
// one thread, like --single-thread.
bool SingleThreadFromEnvironment() {
  const char* value = std::getenv("KELMIRA_SINGLE_THREAD");
  // For example, "1" or "yes" selects one thread, while "0", an empty value or an unset variable
  // does not.
  return value != nullptr && *value != '\0' && std::string(value) != "0";
}

}  // namespace

std::optional<int> StartPlatform(const CommandLine& options) {
  std::string scriptText;
  // The file is read whole in binary mode. --keys is checked first, though the parser already
  // refuses both options together.
  if (options.keysFile) {
    std::ifstream in(*options.keysFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "kelmira: cannot read key script %s\n", options.keysFile->c_str());
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    scriptText = text.str();
  } else if (options.keysText) {
    scriptText = *options.keysText;
  }
  // With neither option the script text is empty and is still parsed, so an empty script has to
  // parse as ok.
  const platform::KeyScriptParse parse = platform::ParseKeyScript(scriptText);
  if (!parse.ok) {
    std::fprintf(stderr, "kelmira: %s\n", platform::DescribeScriptError(parse).c_str());
    return 2;
  }
  platform::PlatformOptions platformOptions;
  platformOptions.headless = options.headless;
  platformOptions.width = options.headlessWidth;
  platformOptions.height = options.headlessHeight;
  platformOptions.script = parse.items;
  // The second drawing thread is used only when neither the option nor the environment asks for
  // one thread.
  platformOptions.secondDrawingThread = !options.singleThread && !SingleThreadFromEnvironment();
  std::string error;
  if (!platform::StartPlatform(platformOptions, error)) {
    std::fprintf(stderr, "kelmira: %s\n", error.c_str());
    return 1;
  }
  return std::nullopt;
}

void OpenMainWindow() {
  platform::InitPalette();
  platform::OpenWindow();
  platform::InitDevice();
  platform::ResetFrameBuffer();
}

}  // namespace app
