// The headless back end's key stream: script playback through ReadKey and
// KeyPressed, the mouse state of pointer tokens, screenshots, and the end of
// the script as a confirmed close.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "headless_fixture.h"
#include "ui/platform/input_state.h"
#include "ui/platform/key_script.h"
#include "ui/platform/window.h"

namespace platform::testing {
namespace {

class HeadlessKeyStreamTest : public HeadlessTest {
 protected:
  void Load(const std::string& script) {
    const KeyScriptParse parse = ParseKeyScript(script);
    ASSERT_TRUE(parse.ok) << DescribeScriptError(parse);
    LoadKeyScript(parse.items);
  }
};

TEST_F(HeadlessKeyStreamTest, ReadKeyPlaysTheScriptInOrder) {
  Load("a{Left}{Enter}");
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 75);
  EXPECT_EQ(ReadKey(), 13);
  EXPECT_FALSE(KeyPressed());
}

TEST_F(HeadlessKeyStreamTest, PointerTokensSetTheMouseStateWhenReached) {
  Load("{Click 10 20}x{Move 30 40}{RClick 5 6}{MClick 1 2}");
  EXPECT_EQ(ReadKey(), ' ');
  MouseState mouse = MousePos();
  EXPECT_EQ(mouse.x, 10);
  EXPECT_EQ(mouse.y, 20);
  EXPECT_EQ(mouse.button, 1);
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_EQ(MousePos().x, 10);  // the move comes after the "x"
  EXPECT_EQ(ReadKey(), 13);
  mouse = MousePos();
  EXPECT_EQ(mouse.x, 5);
  EXPECT_EQ(mouse.button, 2);
  EXPECT_EQ(ReadKey(), 'B');
  mouse = MousePos();
  EXPECT_EQ(mouse.x, 5);  // the middle button changes neither position nor state
  EXPECT_EQ(mouse.button, 2);
  EXPECT_EQ(MouseScreenPos().x, 5);
}

TEST_F(HeadlessKeyStreamTest, MoveResetsTheButtonState) {
  Load("{Click 1 1}{Move 2 3}q");
  EXPECT_EQ(ReadKey(), ' ');
  EXPECT_EQ(ReadKey(), 'q');
  EXPECT_EQ(MousePos().button, 0);
  EXPECT_EQ(MousePos().y, 3);
}

TEST_F(HeadlessKeyStreamTest, PointerWarpArrivesAsAMoveAtTheNextDrain) {
  Load("{Click 4 4}k");
  EXPECT_EQ(ReadKey(), ' ');
  SetMouseScreenPos(20, 30);
  EXPECT_EQ(MouseScreenPos().x, 20);
  EXPECT_EQ(MousePos().x, 4);
  KeyPressed();
  EXPECT_EQ(MousePos().x, 20);
  EXPECT_EQ(MousePos().y, 30);
  EXPECT_EQ(MousePos().button, 0);
}

TEST_F(HeadlessKeyStreamTest, KeyPressedSeesScriptKeysButNotPastAShot) {
  Load("x{Shot never.png}y");
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'x');
  // A redraw polling here must not take the screenshot of its half-drawn picture.
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(std::filesystem::exists("never.png"));
}

TEST_F(HeadlessKeyStreamTest, ShotWritesTheScreenImageWhenTheStreamReachesIt) {
  const std::string file =
      ::testing::TempDir() + "kelmira_shot_" + std::to_string(getpid()) + ".png";
  std::filesystem::remove(file);
  Load("a{Shot " + file + "}b");
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadKey(), 'b');
  ASSERT_TRUE(std::filesystem::exists(file));
  // PNG signature and the IHDR size fields.
  std::FILE* in = std::fopen(file.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  unsigned char header[24] = {};
  ASSERT_EQ(std::fread(header, 1, sizeof header, in), sizeof header);
  std::fclose(in);
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(header[2], 'N');
  EXPECT_EQ(header[3], 'G');
  EXPECT_EQ(header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19], kWidth);
  EXPECT_EQ(header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23], kHeight);
  std::filesystem::remove(file);
}

TEST_F(HeadlessKeyStreamTest, CloseNoIsIgnoredAndTheStreamGoesOn) {
  Load("{CloseNo}z");
  EXPECT_EQ(ReadKey(), 'z');
}

TEST_F(HeadlessKeyStreamTest, DelayReturnsAtOnceAndLeavesTheKeysWaiting) {
  // Scripts run at full speed: a pause of a minute takes no time, and it
  // neither reads nor drops the keys waiting behind it.
  Load("a");
  const auto start = std::chrono::steady_clock::now();
  Delay(60000);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(5));
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
}

using HeadlessKeyStreamDeathTest = HeadlessKeyStreamTest;

TEST_F(HeadlessKeyStreamDeathTest, EndOfScriptEndsTheProgramAsAConfirmedClose) {
  Load("a");
  EXPECT_EXIT(
      {
        ReadKey();
        ReadKey();
        std::exit(7);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(HeadlessKeyStreamDeathTest, CloseEndsTheProgramWhenReached) {
  Load("{Close}q");
  EXPECT_TRUE(KeyPressed() == false);
  EXPECT_EXIT(
      {
        ReadKey();
        std::exit(7);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform::testing
