// Xvfb, command and PNG helpers for the real-window tests; see x_server.h.
#include "x_server.h"

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// The process environment, copied by Environment into each spawned child.
extern char** environ;

namespace platform::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Returns pointers into the strings' own buffers, ended by a null as posix_spawn expects. The
// strings must stay alive and unchanged while the pointers are used.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// An empty `display` keeps DISPLAY as it is. "none" drops DISPLAY and WAYLAND_DISPLAY and adds
// neither. Any other value replaces DISPLAY. The D-Bus session address is set on every child, and
// the extra entries come last.
std::vector<std::string> Environment(const std::string& display,
                                     const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!display.empty() && entry.starts_with("DISPLAY=")) continue;
    if (display == "none" && entry.starts_with("WAYLAND_DISPLAY=")) continue;
    env.push_back(entry);
  }
  if (!display.empty() && display != "none") env.push_back("DISPLAY=" + display);
  env.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
  for (const std::string& e : extra) env.push_back(e);
  return env;
}

// Waits for `pid` until the deadline; -1 when it is still running.
int WaitUntil(pid_t pid, Clock::time_point deadline) {
  // Checks every 5 ms without blocking. A killed child is reported as 128 + its signal number, as
  // shells report it. A waitpid error gives -1 as well.
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (done < 0) return -1;
    if (Clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

XvfbServer::~XvfbServer() { Stop(); }

// The server gets 5 s to exit after SIGTERM. After that SIGKILL and a blocking waitpid reap it.
// Clearing pid_ and display_ makes a second call, such as the one in the destructor, do nothing.
void XvfbServer::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    if (WaitUntil(pid_, Clock::now() + std::chrono::seconds(5)) < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  pid_ = -1;
  display_.clear();
}

XvfbServer::Outcome XvfbServer::Start(int width, int height, std::string& error) {
  // A server that does not serve its display is given up and another one
  // started, so that one bad start on a loaded machine fails no test.
  constexpr int kAttempts = 3;
  std::string reasons;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const Outcome outcome = StartOnce(width, height, error);
    // Both Started and NotInstalled return at once; only Failed is retried, after stopping the
    // server that came up.
    if (outcome != Outcome::Failed) return outcome;
    Stop();
    reasons += (reasons.empty() ? "" : "; ") + error;
  }
  error = reasons;
  return Outcome::Failed;
}

XvfbServer::Outcome XvfbServer::StartOnce(int width, int height, std::string& error) {
  int fds[2];
  // Xvfb writes its display number to the write end, which it receives through -displayfd.
  if (pipe(fds) != 0) {
    error = "pipe failed";
    return Outcome::Failed;
  }
  // The server's own messages are kept for the failure report.
  char logName[] = "/tmp/kelmira-xvfb-XXXXXX";
  // Only the name is needed, so the descriptor is closed at once and the child opens the file by
  // name. If the file cannot be made, the server's messages go to /dev/null.
  const int logFd = mkstemp(logName);
  if (logFd >= 0) close(logFd);
  const std::string log = logFd >= 0 ? logName : "/dev/null";
  std::vector<std::string> args = {
      "Xvfb",      "-displayfd", std::to_string(fds[1]),
      "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
      "-nolisten", "tcp"};
  std::vector<std::string> env = Environment("", {});
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY, 0);
  auto argv = Pointers(args);
  auto envp = Pointers(env);
  // posix_spawnp looks Xvfb up on PATH, and a failure here is reported as NotInstalled.
  const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Closing the parent's copy of the write end lets read see the end of file once Xvfb exits.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    pid_ = -1;
    if (logFd >= 0) std::remove(logName);
    error = std::string("cannot start Xvfb: ") + std::strerror(spawned);
    return Outcome::NotInstalled;
  }
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  // The 100 ms poll timeouts keep the deadline checked. A read of zero means Xvfb closed the pipe,
  // which ends the wait before any newline arrives.
  while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  Outcome outcome = Outcome::Failed;
  if (number.find('\n') == std::string::npos) {
    error = "Xvfb did not report a display";
  } else {
    // For example, "12\n" gives ":12".
    display_ = ":" + number.substr(0, number.find('\n'));
    // A client must get through before the server counts as started: on a
    // loaded machine a program started at once has been seen to find no X11
    // display behind a number Xvfb had already reported.
    CommandResult probe;
    // These probes share the 20 s deadline with the wait for the number, and each probe may itself
    // take up to 5 s.
    while (outcome != Outcome::Started && Clock::now() < deadline) {
      probe = RunCommand({"xdotool", "getdisplaygeometry"}, display_, 5000);
      if (probe.status == 0) {
        outcome = Outcome::Started;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    if (outcome != Outcome::Started) {
      error = "Xvfb reported display " + display_ + " but no client reaches it: " + probe.output;
    }
  }
  if (outcome != Outcome::Started && logFd >= 0) {
    std::ifstream in(logName);
    std::ostringstream text;
    text << in.rdbuf();
    error += " (Xvfb said: " + text.str() + ")";
  }
  if (logFd >= 0) std::remove(logName);
  return outcome;
}

// The child's standard output and standard error both go to the pipe, and the child's extra copy
// of the write end is closed. The parent reads until the end of file or the deadline.
CommandResult RunCommand(const std::vector<std::string>& argvIn, const std::string& display,
                         int timeoutMs, const std::vector<std::string>& extraEnv) {
  CommandResult result;
  int fds[2];
  // If the pipe fails, the result keeps status -1 and empty output.
  if (pipe(fds) != 0) return result;
  std::vector<std::string> args = argvIn;
  std::vector<std::string> env = Environment(display, extraEnv);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  auto argv = Pointers(args);
  auto envp = Pointers(env);
  pid_t pid = -1;
  const int spawned =
      posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Once the parent's write end is closed, read returns zero when the child and everything it
  // passed the pipe to have exited.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    result.output = "cannot run " + args[0];
    return result;
  }
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, 50);
    if (ready > 0) {
      char buffer[4096];
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      result.output.append(buffer, static_cast<std::size_t>(n));
    }
    if (Clock::now() >= deadline) break;
  }
  close(fds[0]);
  // Uses what is left of the same deadline. A -1 means the child is still running, or could not be
  // waited for, and it is killed and reaped.
  result.status = WaitUntil(pid, deadline);
  if (result.status < 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    result.output += "\n(timed out)";
  }
  return result;
}

// Uses libpng's simplified API. Asking for PNG_FORMAT_RGB makes libpng convert any input to 3
// bytes per pixel. A row stride of 0 packs the rows top first, which is the layout At expects. On
// failure the image is returned with width 0 and no pixels.
RgbImage ReadPng(const std::string& file) {
  RgbImage image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return image;
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&png);
    return image;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb = std::move(rgb);
  return image;
}

}  // namespace platform::testing
