// The program run headless with key scripts: the description screen at
// start, the main menu in Polish with the log count, saving and loading
// through the menus compared with --write-project, the exit question, a "~"
// typed by the user, control keys in typed texts, and a start project that
// cannot be read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/reference_image.h"
#include "support/temp_directory.h"
#include "support/test_data.h"

namespace {

using kelmira::test_support::RgbImage;
using kelmira::test_support::TempDirectory;

struct RunResult {
  int status = -1;
  std::string err;
};

// Runs the program in `dir` with `arguments`, standard error collected.
RunResult Kelmira(const TempDirectory& dir, const std::vector<std::string>& arguments) {
  const std::string errFile = dir.Path(".stderr");
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.path().c_str()) != 0) ::_exit(120);
    if (std::freopen(errFile.c_str(), "w", stderr) == nullptr) ::_exit(121);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(122);
    std::vector<char*> argv;
    std::string binary = KELMIRA_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  RunResult run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = dir.Read(".stderr");
  std::remove(errFile.c_str());
  return run;
}

RunResult Headless(const TempDirectory& dir, const std::string& keys,
                   const std::vector<std::string>& more = {}) {
  std::vector<std::string> arguments{"--headless=1024x768", "--keys-text", keys};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return Kelmira(dir, arguments);
}

std::string Fixture(const std::string& path) { return kelmira::test_support::ReadTestData(path); }

// The key that leaves the description screen at start.
constexpr const char* kPastDescription = " ";

TEST(Interactive, SavedProjectEqualsTheBatchOutput) {
  TempDirectory dir;
  ASSERT_EQ(Kelmira(dir, {"--write-project", "REF.DOM"}).status, 0);
  // File menu, save, name NOWY, empty title.
  const RunResult run = Headless(dir, std::string(kPastDescription) + "41NOWY{Enter}{Enter}");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("NOWY.DOM"), dir.Read("REF.DOM"));
}

TEST(Interactive, ProjectLoadedThroughTheChooserIsTheOneSavedAgain) {
  TempDirectory dir;
  dir.Put("chata.dom", Fixture("model/fixtures/full_v4.DOM"));
  ASSERT_EQ(Kelmira(dir, {"--write-project", "REF.DOM", "CHATA"}).status, 0);
  // The chooser lists CHATA before REF. Load it, then save it as KOPIA with
  // the title it came with.
  const RunResult run = Headless(dir, std::string(kPastDescription) +
                                          "42{Enter}41{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}KOPIA{Enter}"
                                          "{Enter}");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("KOPIA.DOM"), dir.Read("REF.DOM"));
}

// A house laid out from nothing: a new 3 × 3 grid of 600, an X axis typed in
// at 450 between the grid's, four outer walls picked node by node (two of
// them picked backwards) and a wall on the new axis with a second tier of
// gable steps and shaped ends; the saved file is the expected one.
TEST(Interactive, HouseBuiltFromANewProjectIsSavedAsExpected) {
  TempDirectory dir;
  const RunResult run =
      Kelmira(dir, {"--headless=1024x768", "--keys",
                    std::string(KELMIRA_TEST_DATA) + "/app/fixtures/new_house.keys"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("HOUSE.DOM"), Fixture("app/fixtures/new_house.DOM"));
}

TEST(Interactive, CtrlZThenZeroEndsTheProgramAndEscapeDoesNot) {
  TempDirectory dir;
  // Keys after the end are never read: the shot is not taken.
  RunResult run = Headless(dir, std::string(kPastDescription) + "{Ctrl-Z}0{Shot after.png}");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(dir.Exists("after.png"));
  // Escape at the question shows the file menu again; the program goes on.
  run = Headless(dir, std::string(kPastDescription) + "{Ctrl-Z}{Esc}{Shot after.png}");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(dir.Exists("after.png"));
}

TEST(Interactive, WindowClosedWhileTheHouseIsDrawnEndsCleanly) {
  // The close request is read by the key check between logs, while faces
  // handed to the drawing worker are still being drawn: the program ends
  // with status 0 and nothing on standard error, outlined and shaded.
  TempDirectory dir;
  for (const std::string keys : {" {Close}", " {Ctrl-Q}{Close}"}) {
    const RunResult run = Headless(dir, keys);
    EXPECT_EQ(run.status, 0) << keys << run.err;
    EXPECT_EQ(run.err, "") << keys;
  }
}

TEST(Interactive, OneAtTheExitQuestionSavesAndStays) {
  TempDirectory dir;
  ASSERT_EQ(Kelmira(dir, {"--write-project", "REF.DOM"}).status, 0);
  const RunResult run =
      Headless(dir, std::string(kPastDescription) + "3{Ctrl-Z}1DOM{Enter}{Enter}{Shot after.png}");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("DOM.DOM"), dir.Read("REF.DOM"));
  EXPECT_TRUE(dir.Exists("after.png"));
}

TEST(Interactive, TildeTypedByTheUserDoesNotEndTheProgram) {
  // At the main menu, after leaving a submenu, and as the key that leaves a
  // submenu or the file menu: the program goes on and takes the shot.
  TempDirectory dir;
  for (const std::string keys : {"~", "3{Esc}~", "3~", "4~", "5~{Esc}~"}) {
    const RunResult run = Headless(dir, std::string(kPastDescription) + keys + "{Shot after.png}");
    EXPECT_EQ(run.status, 0) << keys << run.err;
    EXPECT_TRUE(dir.Exists("after.png")) << keys;
    std::remove(dir.Path("after.png").c_str());
  }
}

TEST(Interactive, ControlKeysTypedIntoTheTitleOrTheNameStayOutOfTheFile) {
  TempDirectory dir;
  // Ctrl-J in the title, then a second save of the same session: both files
  // must read back, and control bytes in the name give no such file name.
  const RunResult run = Headless(dir, std::string(kPastDescription) +
                                          "41NOWY{Enter}Dom{Ctrl-J}nad{Byte 127}{Tab}X{Enter}"
                                          "41{Bksp}{Bksp}{Bksp}{Bksp}D{Byte 2}{Ctrl-J}"
                                          "{Byte 31}{Byte 127}RUGI{Enter}{Enter}");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Listing(), "DRUGI.DOM NOWY.DOM");
  for (const std::string name : {"NOWY", "DRUGI"}) {
    const std::string text = dir.Read(name + ".DOM");
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "DomnadX") << name;
    const RunResult back = Kelmira(dir, {"--write-project", "BACK.DOM", name});
    EXPECT_EQ(back.status, 0) << name << back.err;
    EXPECT_EQ(dir.Read("BACK.DOM"), text) << name;
  }
}

// Rows top … bottom − 1 of a PNG.
RgbImage Rows(const RgbImage& image, int top, int bottom) {
  RgbImage rows;
  rows.width = image.width;
  rows.height = bottom - top;
  rows.pixels.assign(image.pixels.begin() + static_cast<std::ptrdiff_t>(top) * image.width,
                     image.pixels.begin() + static_cast<std::ptrdiff_t>(bottom) * image.width);
  return rows;
}

TEST(Interactive, DescriptionAtStartThenTheMainMenuInPolishWithTheLogCount) {
  TempDirectory dir;
  const RunResult run =
      Headless(dir, "{Shot description.png}" + std::string(kPastDescription) + "{Shot menu.png}");
  ASSERT_EQ(run.status, 0) << run.err;
  RgbImage description, menu;
  std::string error;
  ASSERT_TRUE(kelmira::test_support::ReadPng(dir.Path("description.png"), description, error))
      << error;
  ASSERT_TRUE(kelmira::test_support::ReadPng(dir.Path("menu.png"), menu, error)) << error;
  const std::string fixtures = std::string(KELMIRA_TEST_DATA) + "/app/fixtures/";
  EXPECT_TRUE(
      kelmira::test_support::MatchesReferenceImage(description, fixtures + "description_1024.png"));
  // The panel: 768 / 50 − 2 = 13-pixel lines, 104 pixels from row 664, two
  // rows above it. The heading reads "Dom z bali. Bali" and the log count.
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(Rows(menu, 662, 768),
                                                           fixtures + "main_menu_panel_1024.png"));
}

TEST(Interactive, OneDrawingThreadDrawsTheSamePictureAsTwo) {
  // The start-up house and menu drawn with the second drawing thread, and
  // without it through the option or the environment.
  TempDirectory dir;
  const std::string keys = std::string(kPastDescription) + "{Shot ";
  ASSERT_EQ(Headless(dir, keys + "two.png}").status, 0);
  ASSERT_EQ(Headless(dir, keys + "option.png}", {"--single-thread"}).status, 0);
  ::setenv("KELMIRA_SINGLE_THREAD", "1", 1);
  const RunResult run = Headless(dir, keys + "environment.png}");
  ::unsetenv("KELMIRA_SINGLE_THREAD");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string two = dir.Read("two.png");
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(dir.Read("option.png"), two);
  EXPECT_EQ(dir.Read("environment.png"), two);
}

TEST(Interactive, UnreadableStartProjectLeavesTheDefaultProjectAndSaysSo) {
  TempDirectory dir;
  ASSERT_EQ(Kelmira(dir, {"--write-project", "REF.DOM"}).status, 0);
  dir.Put("NOPE.DOM", "damaged\r\n 17\r\n");
  // Past the description, past the message, then save under another name.
  const RunResult run =
      Headless(dir, std::string(kPastDescription) + " 41{Bksp}{Bksp}{Bksp}{Bksp}OUT{Enter}{Enter}",
               {"NOPE"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("NOPE.DOM"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Read("OUT.DOM"), dir.Read("REF.DOM"));
}

// The ";" and "?" keys of the running program reach the real dialogs: the
// white background behind the house, and the key summary of the information
// menu, which in Russian (Ctrl-K from Polish) is the page the help tests draw.
TEST(Interactive, BackgroundAndInformationKeysOpenTheirDialogs) {
  TempDirectory dir;
  const RunResult run = Headless(
      dir, std::string(kPastDescription) + "{Ctrl-K}?4{Shot summary.png}x{Esc};5{Shot white.png}");
  ASSERT_EQ(run.status, 0) << run.err;
  RgbImage white, summary;
  std::string error;
  ASSERT_TRUE(kelmira::test_support::ReadPng(dir.Path("white.png"), white, error)) << error;
  ASSERT_TRUE(kelmira::test_support::ReadPng(dir.Path("summary.png"), summary, error)) << error;
  // Most of the drawing area is the white background; the house is drawn on it.
  int whitePixels = 0;
  int drawn = 0;
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const std::uint32_t p = white.At(x, y);
      whitePixels += p == 0xFFFFFF ? 1 : 0;
      drawn += p != 0xFFFFFF && p != 0x000000 ? 1 : 0;
    }
  }
  EXPECT_GT(whitePixels, 1024 * 640 * 9 / 10);
  EXPECT_GT(drawn, 1000);
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      summary, std::string(KELMIRA_TEST_DATA) + "/ui/help_images/key_summary_ru.png"));
}

}  // namespace

namespace {

// --language sets the language the program starts in: the key summary of the
// information menu comes up in that language without any Ctrl-K.
TEST(Interactive, StartLanguageFromTheCommandLine) {
  TempDirectory dir;
  for (const char* language : {"ru", "en"}) {
    const RunResult run =
        Headless(dir, std::string(kPastDescription) + "?4{Shot summary.png}x{Esc}",
                 {"--language", language});
    ASSERT_EQ(run.status, 0) << run.err;
    RgbImage summary;
    std::string error;
    ASSERT_TRUE(kelmira::test_support::ReadPng(dir.Path("summary.png"), summary, error)) << error;
    EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
        summary,
        std::string(KELMIRA_TEST_DATA) + "/ui/help_images/key_summary_" + language + ".png"))
        << language;
  }
}

}  // namespace
