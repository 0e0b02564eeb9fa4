// The kelmira program's platform start: headless screenshots of the client
// size, key script usage errors, the missing-display message, and the real
// window under Xvfb driven by a key script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "x_server.h"

namespace platform::testing {
namespace {

std::string TempFile(const std::string& name) {
  return ::testing::TempDir() + "kelmira_" + std::to_string(getpid()) + "_" + name;
}

TEST(KelmiraWindow, HeadlessShotIsAPngOfTheClientSize) {
  const struct {
    std::string sizeOption;
    int width;
    int height;
  } cases[] = {{"--headless", 1280, 800}, {"--headless=320x200", 320, 200}};
  for (const auto& c : cases) {
    const std::string shot = TempFile("headless.png");
    std::filesystem::remove(shot);
    const CommandResult run = RunCommand(
        {KELMIRA_BINARY, c.sizeOption, "--keys-text", "{Shot " + shot + "}"}, "none", 60000);
    EXPECT_EQ(run.status, 0) << run.output;
    const RgbImage image = ReadPng(shot);
    std::filesystem::remove(shot);
    EXPECT_EQ(image.width, c.width) << c.sizeOption;
    EXPECT_EQ(image.height, c.height) << c.sizeOption;
    if (image.width == 0) continue;
    // Something was drawn: the picture is not one flat colour.
    bool varied = false;
    for (int y = 0; y < image.height && !varied; ++y) {
      for (int x = 0; x < image.width && !varied; ++x) varied = image.At(x, y) != image.At(0, 0);
    }
    EXPECT_TRUE(varied) << c.sizeOption;
  }
}

TEST(KelmiraWindow, KeyScriptErrorsAreUsageErrorsBeforeAnythingRuns) {
  const std::string shot = TempFile("never.png");
  const CommandResult bad =
      RunCommand({KELMIRA_BINARY, "--headless", "--keys-text", "{Shot " + shot + "}ab\n{Nope 1}"},
                 "none", 30000);
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("{Nope 1}"), std::string::npos) << bad.output;
  EXPECT_NE(bad.output.find("line 2, column 1"), std::string::npos) << bad.output;
  EXPECT_FALSE(std::filesystem::exists(shot));

  const CommandResult missing = RunCommand(
      {KELMIRA_BINARY, "--headless", "--keys", TempFile("no_such_script")}, "none", 30000);
  EXPECT_EQ(missing.status, 2) << missing.output;
}

TEST(KelmiraWindow, WithoutADisplayItSaysSoAndSuggestsHeadless) {
  // No display at all, and an X display that nothing serves: the second
  // message names the display X11 could not open.
  const struct {
    std::string display;
    std::string said;
  } cases[] = {{"none", "no display available"},
               {":31999", "no display available (X11 display \":31999\""}};
  for (const auto& c : cases) {
    const CommandResult run =
        RunCommand({KELMIRA_BINARY, "--keys-text", "x"}, c.display, 30000, {"SDL_VIDEODRIVER="});
    EXPECT_EQ(run.status, 1) << c.display << ": " << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << c.display << ": " << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  }
}

TEST(KelmiraWindow, RealWindowRunsTheKeyScriptAndEndsOnClose) {
  XvfbServer server;
  std::string error;
  const XvfbServer::Outcome started = server.Start(1024, 768, error);
  if (started == XvfbServer::Outcome::NotInstalled) GTEST_SKIP() << error;
  ASSERT_EQ(started, XvfbServer::Outcome::Started) << error;
  const std::string shot = TempFile("window.png");
  std::filesystem::remove(shot);
  const CommandResult run =
      RunCommand({KELMIRA_BINARY, "--keys-text", "{CloseNo}{Shot " + shot + "}{Close}"},
                 server.Display(), 60000);
  EXPECT_EQ(run.status, 0) << run.output;
  const RgbImage image = ReadPng(shot);
  std::filesystem::remove(shot);
  // Without a window manager the window takes the whole usable screen.
  EXPECT_EQ(image.width, 1024);
  EXPECT_EQ(image.height, 768);
}

}  // namespace
}  // namespace platform::testing
