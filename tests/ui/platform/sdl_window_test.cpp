// The SDL window on a private Xvfb server: keys and mouse clicks typed with
// xdotool arrive as the right key bytes and mouse state, the window shows
// the screen image, and the close question keeps or ends the program.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "x_server.h"

namespace platform::testing {
namespace {

using Clock = std::chrono::steady_clock;

struct KeyEvent {
  int key = -1;
  int mouseX = 0;
  int mouseY = 0;
  int button = 0;
};

// The window under test runs in a process of its own, started afresh from
// the helper program (see tests/helpers/key_echo_window.cpp): a forked copy
// of this process would inherit the state of the tests run before, among it
// a drawing thread that does not exist in the copy and that its exit would
// wait for.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const XvfbServer::Outcome started = server_.Start(800, 600, error);
    if (started == XvfbServer::Outcome::NotInstalled) GTEST_SKIP() << error;
    ASSERT_EQ(started, XvfbServer::Outcome::Started) << error;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    const std::string fd = std::to_string(fds[1]);
    const std::string display = server_.Display();
    child_ = fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      close(fds[0]);
      execl(KELMIRA_KEY_ECHO_WINDOW, KELMIRA_KEY_ECHO_WINDOW, fd.c_str(), display.c_str(),
            withoutBox_ ? "nobox" : static_cast<char*>(nullptr), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    from_ = fds[0];
    const std::string first = ReadLine(20000);
    ASSERT_EQ(first, "ready") << "window process said: " << first;
    window_ = FindWindow({"--pid", std::to_string(child_)});
    ASSERT_FALSE(window_.empty());
    Xdo({"windowfocus", "--sync", window_});
  }

  void TearDown() override {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (from_ >= 0) close(from_);
  }

  // The first window xdotool finds with these search options.
  std::string FindWindow(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"xdotool", "search"};
    args.insert(args.end(), options.begin(), options.end());
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    while (Clock::now() < deadline) {
      const CommandResult found = RunCommand(args, Display(), 5000);
      std::istringstream lines(found.output);
      std::string id;
      if (found.status == 0 && (lines >> id)) return id;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }

  void Xdo(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const CommandResult result = RunCommand(args, Display(), 15000);
    ASSERT_EQ(result.status, 0) << result.output;
  }

  std::string ReadLine(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pending_.find('\n') == std::string::npos && Clock::now() < deadline) {
      pollfd p{from_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      char buffer[256];
      const ssize_t n = read(from_, buffer, sizeof buffer);
      if (n <= 0) break;
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t end = pending_.find('\n');
    if (end == std::string::npos) return "";
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
  }

  // Key events until (and without) the end marker, a key sent last: "."
  // unless another key (X key name and its byte) is given.
  std::vector<KeyEvent> EventsUntilMarker(const std::string& markerKey = "period",
                                          int markerByte = '.') {
    Xdo({"key", "--delay", "20", markerKey});
    std::vector<KeyEvent> events;
    for (;;) {
      const std::string line = ReadLine(10000);
      if (line.empty()) {
        ADD_FAILURE() << "no end marker; got " << events.size() << " keys";
        return events;
      }
      KeyEvent e;
      std::istringstream(line) >> e.key >> e.mouseX >> e.mouseY >> e.button;
      if (e.key == markerByte) return events;
      events.push_back(e);
    }
  }

  static std::vector<int> Keys(const std::vector<KeyEvent>& events) {
    std::vector<int> keys;
    for (const KeyEvent& e : events) keys.push_back(e.key);
    return keys;
  }

  // A top-level window by its exact title, from the window tree (xdotool
  // cannot match the UTF-8 titles SDL sets), once it is shown: focus given
  // to one not yet mapped (or to one going away) is refused, and keys meant
  // for it would reach the program's window.
  std::string FindWindowTitled(const std::string& title) {
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    while (Clock::now() < deadline) {
      const CommandResult tree = RunCommand({"xwininfo", "-root", "-children"}, Display(), 5000);
      std::istringstream lines(tree.output);
      std::string line;
      while (std::getline(lines, line)) {
        if (line.find("\"" + title + "\":") == std::string::npos) continue;
        std::istringstream words(line);
        std::string id;
        if (!(words >> id)) continue;
        const CommandResult info = RunCommand({"xwininfo", "-id", id}, Display(), 5000);
        if (info.output.find("IsViewable") != std::string::npos) return id;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }

  const std::string& Display() const { return server_.Display(); }

  // The window process ends within a few seconds, with exit status 0.
  void ExpectEndWithStatusZero() {
    int status = -1;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      if (waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(child_, -1) << "the program did not end after yes";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  // Set before SetUp: the window system's box for the close question cannot
  // be shown in the window process.
  bool withoutBox_ = false;
  XvfbServer server_;
  pid_t child_ = -1;
  int from_ = -1;
  std::string pending_;
  std::string window_;
};

TEST_F(SdlWindowTest, TypedKeysArriveAsKeyBytes) {
  Xdo({"key", "--delay", "20", "Left", "ctrl+Left", "shift+Left", "ctrl+shift+Left", "Next", "Home",
       "ctrl+End", "Return", "Escape", "ctrl+z", "Delete", "F1", "BackSpace", "Tab", "Insert"});
  Xdo({"type", "--delay", "20", "aZ 7"});
  EXPECT_EQ(Keys(EventsUntilMarker()),
            (std::vector<int>{0,  75, 0,  115, 0,  155, 0, 81,  0,   71,  0,  117,
                              13, 27, 26, 0,   83, 8,   9, 'a', 'Z', ' ', '7'}));
}

TEST_F(SdlWindowTest, KeyTypedWhileTheProgramPollsForKeysIsSeenByThePoll) {
  // The window system's queue is read only now and then while polling, as a
  // picture being drawn polls between its faces; a key typed meanwhile must
  // still be seen. (That a waiting key stops a picture is shown headless.)
  Xdo({"type", "?"});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Xdo({"type", "x"});
  EXPECT_EQ(ReadLine(10000), "polled 120");
}

TEST_F(SdlWindowTest, RussianLayoutTypesCodePage866AndKeepsCtrlLetters) {
  // A real Russian layout: the keys then carry Cyrillic key symbols, so nothing
  // depends on xdotool's temporary key remapping.
  const CommandResult layout = RunCommand({"setxkbmap", "ru"}, Display(), 15000);
  if (layout.status != 0) GTEST_SKIP() << "setxkbmap cannot switch layouts: " << layout.output;
  Xdo({"key", "--delay", "20", "Cyrillic_zhe", "Cyrillic_YA", "ctrl+Cyrillic_ya",
       "ctrl+Cyrillic_ef"});
  EXPECT_EQ(Keys(EventsUntilMarker("space", ' ')), (std::vector<int>{166, 159, 26, 1}));
}

TEST_F(SdlWindowTest, MouseButtonsAndWheelGiveKeysAndMouseState) {
  Xdo({"mousemove", "--window", window_, "--sync", "30", "40"});
  Xdo({"click", "1"});
  Xdo({"mousemove", "--window", window_, "--sync", "50", "60"});
  Xdo({"click", "3"});
  Xdo({"click", "2"});
  Xdo({"click", "4"});
  Xdo({"click", "5"});
  const std::vector<KeyEvent> events = EventsUntilMarker();
  ASSERT_EQ(Keys(events), (std::vector<int>{' ', 13, 'B', 0, 173, 0, 181}));
  EXPECT_EQ(events[0].mouseX, 30);
  EXPECT_EQ(events[0].mouseY, 40);
  EXPECT_EQ(events[0].button, 1);
  EXPECT_EQ(events[1].mouseX, 50);
  EXPECT_EQ(events[1].mouseY, 60);
  EXPECT_EQ(events[1].button, 2);
}

TEST_F(SdlWindowTest, WindowShowsTheScreenImage) {
  const std::string shot =
      ::testing::TempDir() + "kelmira_root_" + std::to_string(getpid()) + ".png";
  const CommandResult result = RunCommand({"import", "-window", "root", shot}, Display(), 20000);
  ASSERT_EQ(result.status, 0) << result.output;
  const RgbImage image = ReadPng(shot);
  std::filesystem::remove(shot);
  ASSERT_EQ(image.width, 800);
  ASSERT_EQ(image.height, 600);
  // Without a window manager the window fills the screen from (0, 0).
  EXPECT_EQ(image.At(150, 105), 0xFF0000u);
  EXPECT_EQ(image.At(50, 50), 0xFFFFFFu);
  EXPECT_EQ(image.At(700, 500), 0xFFFFFFu);
}

TEST_F(SdlWindowTest, CloseQuestionAnsweredNoKeepsTheProgramAndYesEndsIt) {
  Xdo({"key", "exclam"});
  std::string box = FindWindowTitled("Exit");
  ASSERT_FALSE(box.empty());
  Xdo({"windowfocus", "--sync", box});
  Xdo({"key", "Escape"});
  // Keys typed at the box are flushed; the program reads on as before.
  Xdo({"windowfocus", "--sync", window_});
  Xdo({"type", "k"});
  EXPECT_EQ(Keys(EventsUntilMarker()), (std::vector<int>{'k'}));

  Xdo({"key", "exclam"});
  box = FindWindowTitled("Exit");
  ASSERT_FALSE(box.empty());
  Xdo({"windowfocus", "--sync", box});
  Xdo({"key", "Return"});
  ExpectEndWithStatusZero();
}

class SdlWindowWithoutBoxTest : public SdlWindowTest {
 protected:
  void SetUp() override {
    withoutBox_ = true;
    SdlWindowTest::SetUp();
  }
};

TEST_F(SdlWindowWithoutBoxTest, CloseQuestionFallsBackWhenTheBoxCannotBeShown) {
  // The window's close request: no box, the fallback asks; "n" keeps the
  // program, which reads on, and "y" ends it.
  Xdo({"key", "exclam"});
  EXPECT_EQ(ReadLine(10000), "fallback");
  Xdo({"type", "n"});
  Xdo({"type", "k"});
  EXPECT_EQ(Keys(EventsUntilMarker()), (std::vector<int>{'k'}));
  Xdo({"key", "exclam"});
  EXPECT_EQ(ReadLine(10000), "fallback");
  Xdo({"type", "y"});
  ExpectEndWithStatusZero();
}

}  // namespace
}  // namespace platform::testing
