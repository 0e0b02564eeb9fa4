// The kelmira program started without arguments in a real window on a private
// Xvfb server: keys typed with xdotool lead through the information screen,
// the default house outlined and shaded, a turned view and the exit question,
// and every picture the window shows equals, pixel for pixel, what the
// headless program draws for the same client size and keys.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/reference_image.h"
#include "support/temp_directory.h"
#include "x_server.h"

extern char** environ;

namespace platform::testing {
namespace {

using Clock = std::chrono::steady_clock;
using kelmira::test_support::TempDirectory;
using Image = kelmira::test_support::RgbImage;

// Generous for a loaded machine and the sanitizer build; a passing run waits
// only as long as the program needs.
constexpr auto kPictureTimeout = std::chrono::seconds(15);
constexpr auto kExitTimeout = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(100);
// A picture that matched is taken once more after this pause, so a redraw
// still under way after the match would show.
constexpr auto kSettleCheck = std::chrono::milliseconds(300);

// Starts `args` in `directory` with the environment of this process, minus
// anything that points at another display, home or video driver; standard
// output and standard error go to `logFile`. -1 when it cannot start.
pid_t StartIn(const std::string& directory, std::vector<std::string> args,
              const std::vector<std::string>& extraEnv, const std::string& logFile) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
        entry.starts_with("HOME=") || entry.starts_with("SDL_VIDEODRIVER=")) {
      continue;
    }
    env.push_back(entry);
  }
  env.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// The exit status of `pid` once it ends within `timeout`; -1 when it is still
// running then, 128 + signal when a signal ended it.
int WaitForExit(pid_t pid, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (done < 0 || Clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool SamePicture(const Image& a, const Image& b) {
  return a.width > 0 && a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

std::string FailureFolder() {
  const char* folder = std::getenv("KELMIRA_IMAGE_OUT");
  return folder != nullptr && *folder != '\0' ? folder : "image_failures";
}

class KelmiraStartupWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const XvfbServer::Outcome started = server_.Start(1024, 768, error);
    if (started == XvfbServer::Outcome::NotInstalled) GTEST_SKIP() << error;
    ASSERT_EQ(started, XvfbServer::Outcome::Started) << error;
  }

  void TearDown() override {
    if (program_ > 0) {
      kill(program_, SIGKILL);
      waitpid(program_, nullptr, 0);
    }
  }

  CommandResult Run(const std::vector<std::string>& args) {
    return RunCommand(args, server_.Display(), 20000);
  }

  void Xdo(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const CommandResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.output;
  }

  // The program's visible window, once it has one.
  std::string FindProgramWindow() {
    const auto deadline = Clock::now() + kPictureTimeout;
    while (Clock::now() < deadline) {
      const CommandResult found =
          Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(program_)});
      std::istringstream lines(found.output);
      std::string id;
      if (found.status == 0 && (lines >> id)) return id;
      std::this_thread::sleep_for(kPollInterval);
    }
    return "";
  }

  // The window's client area as the X server shows it; empty when it cannot
  // be taken. Without a window manager the window has no frame, and the
  // pointer is not part of the window's contents, so the whole picture is the
  // program's own drawing.
  Image Screenshot() {
    const std::string file = shots_.Path("window.png");
    std::filesystem::remove(file);
    if (Run({"import", "-window", window_, "PNG24:" + file}).status != 0) return {};
    Image image;
    std::string error;
    kelmira::test_support::ReadPng(file, image, error);
    return image;
  }

  // Takes screenshots until the window shows `expected` and still does a
  // moment later, or the time is up; the last screenshot.
  Image WaitForPicture(const Image& expected) {
    const auto deadline = Clock::now() + kPictureTimeout;
    Image shot = Screenshot();
    while (Clock::now() < deadline) {
      if (SamePicture(shot, expected)) {
        std::this_thread::sleep_for(kSettleCheck);
        shot = Screenshot();
        if (SamePicture(shot, expected)) return shot;
        continue;
      }
      std::this_thread::sleep_for(kPollInterval);
      shot = Screenshot();
    }
    return shot;
  }

  // Succeeds when the window shows the headless picture `name` (and leaves
  // it in `shown`); otherwise leaves the window's picture (NAME.out.png), the
  // difference (NAME.diff.png) and the headless picture (NAME.headless.png) in
  // the image failure folder.
  ::testing::AssertionResult WindowShows(const std::string& name, Image& shown) {
    const std::string headlessFile = shots_.Path(name + ".png");
    Image expected;
    std::string error;
    if (!kelmira::test_support::ReadPng(headlessFile, expected, error)) {
      return ::testing::AssertionFailure() << "no headless picture: " << error;
    }
    shown = WaitForPicture(expected);
    if (SamePicture(shown, expected)) return ::testing::AssertionSuccess();
    const std::filesystem::path folder = FailureFolder();
    std::filesystem::create_directories(folder);
    std::error_code ignored;
    std::filesystem::copy_file(headlessFile, folder / (name + ".headless.png"),
                               std::filesystem::copy_options::overwrite_existing, ignored);
    return ::testing::AssertionFailure()
           << "the window does not show what the headless program draws at " << name << " (window "
           << shown.width << "x" << shown.height
           << "): " << kelmira::test_support::MatchesReferenceImage(shown, headlessFile).message()
           << "; headless picture " << (folder / (name + ".headless.png")).string();
  }

  XvfbServer server_;
  TempDirectory work_;   // the program's empty working directory
  TempDirectory home_;   // its home
  TempDirectory shots_;  // headless pictures, screenshots and logs
  pid_t program_ = -1;
  std::string window_;
};

TEST_F(KelmiraStartupWindow, WithoutArgumentsShowsWhatHeadlessDrawsAndEndsFromTheExitQuestion) {
  const std::string log = shots_.Path("window.log");
  program_ = StartIn(work_.path(), {KELMIRA_BINARY},
                     {"DISPLAY=" + server_.Display(), "HOME=" + home_.path()}, log);
  ASSERT_GT(program_, 0) << "cannot start " << KELMIRA_BINARY;
  window_ = FindProgramWindow();
  ASSERT_FALSE(window_.empty()) << "no window appeared; the program said: " << ReadText(log);

  // The headless program draws the same keys at exactly the window's client size.
  const CommandResult geometry = Run({"xdotool", "getwindowgeometry", "--shell", window_});
  ASSERT_EQ(geometry.status, 0) << geometry.output;
  int width = 0, height = 0;
  std::istringstream lines(geometry.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("WIDTH=")) width = std::atoi(line.c_str() + 6);
    if (line.starts_with("HEIGHT=")) height = std::atoi(line.c_str() + 7);
  }
  ASSERT_GT(width, 0) << geometry.output;
  ASSERT_GT(height, 0) << geometry.output;

  struct Step {
    std::string xdotoolKey;  // typed at the window; empty for the first picture
    std::string scriptKeys;  // the same key in the headless key script
    std::string picture;     // what the window shows after it
    bool changesPicture;
  };
  const std::vector<Step> steps = {
      {"", "", "startup_window_information", false},
      {"Return", "{Enter}", "startup_window_outlines", true},
      {"ctrl+q", "{Ctrl-Q}", "startup_window_shaded", true},
      {"Right", "{Right}", "startup_window_turned", true},
      {"ctrl+z", "{Ctrl-Z}", "startup_window_exit_question", true},
  };
  std::string script;
  for (const Step& step : steps) {
    script += step.scriptKeys + "{Shot " + shots_.Path(step.picture + ".png") + "}";
  }
  script += "0";
  TempDirectory headlessWork;
  const std::string headlessLog = shots_.Path("headless.log");
  const pid_t headless =
      StartIn(headlessWork.path(),
              {KELMIRA_BINARY, "--headless=" + std::to_string(width) + "x" + std::to_string(height),
               "--keys-text", script},
              {"HOME=" + home_.path()}, headlessLog);
  ASSERT_GT(headless, 0);
  const int headlessStatus = WaitForExit(headless, std::chrono::seconds(60));
  if (headlessStatus < 0) {
    kill(headless, SIGKILL);
    waitpid(headless, nullptr, 0);
  }
  ASSERT_EQ(headlessStatus, 0) << ReadText(headlessLog);

  ASSERT_NO_FATAL_FAILURE(Xdo({"windowfocus", "--sync", window_}));
  Image previous;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.picture);
    if (!step.xdotoolKey.empty()) {
      ASSERT_NO_FATAL_FAILURE(Xdo({"key", step.xdotoolKey}));
    }
    // Later pictures mean nothing once one differs.
    Image shown;
    ASSERT_TRUE(WindowShows(step.picture, shown));
    if (step.changesPicture) {
      EXPECT_FALSE(SamePicture(shown, previous)) << "the key left the picture as it was";
    }
    previous = shown;
  }

  // "0 - exit" at the exit question ends the program normally.
  ASSERT_NO_FATAL_FAILURE(Xdo({"key", "0"}));
  const int status = WaitForExit(program_, kExitTimeout);
  if (status >= 0) program_ = -1;
  EXPECT_EQ(status, 0) << "the program said: " << ReadText(log);
}

}  // namespace
}  // namespace platform::testing
