// Test helpers for real-window tests: a private Xvfb server on a free display,
// running commands (xdotool, import) against it, and reading PNG files.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::testing {

class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer();

  enum class Outcome { Started, NotInstalled, Failed };
  // Starts Xvfb with one screen of width × height × 24 bits and waits until a
  // client reaches it. NotInstalled when there is no Xvfb to run; Failed (with
  // the reasons in `error`) when three servers in turn serve no display.
  Outcome Start(int width, int height, std::string& error);
  const std::string& Display() const { return display_; }

 private:
  Outcome StartOnce(int width, int height, std::string& error);
  void Stop();

  pid_t pid_ = -1;
  std::string display_;
};

struct CommandResult {
  int status = -1;     // exit status, or -1 when it could not run or timed out
  std::string output;  // standard output and standard error
};

// Runs argv[0] (looked up on PATH) with DISPLAY set to `display` (kept as it
// is when empty; "none" removes DISPLAY and WAYLAND_DISPLAY) and the extra
// environment entries; waits at most `timeoutMs`.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::string& display,
                         int timeoutMs, const std::vector<std::string>& extraEnv = {});

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes per pixel, top row first

  std::uint32_t At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  }
};

// Reads a PNG file as 8-bit RGB; an empty image when it cannot.
RgbImage ReadPng(const std::string& file);

}  // namespace platform::testing
