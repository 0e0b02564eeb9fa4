// The openings menu end to end: the program run headless on the default
// project with a key script that places openings through the menus and saves
// the house; the saved file is the expected one, and the logs it yields are
// those of the plain reference passes and have the pieces counted by hand.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/log_generation.h"
#include "model/project.h"
#include "model/project_file_reader.h"
#include "support/log_comparison.h"
#include "support/reference_log_passes.h"
#include "support/temp_directory.h"
#include "support/test_data.h"

namespace {

using kelmira::test_support::TempDirectory;

// Runs the program headless in `dir` with the key script fixture `keys`;
// the exit status, standard error appended to `err`.
int RunScript(const TempDirectory& dir, const std::string& keys, std::string& err) {
  const std::string errFile = dir.Path(".stderr");
  const std::string script = std::string(KELMIRA_TEST_DATA) + "/app/fixtures/" + keys;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.path().c_str()) != 0) ::_exit(120);
    if (std::freopen(errFile.c_str(), "w", stderr) == nullptr) ::_exit(121);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(122);
    std::string binary = KELMIRA_BINARY;
    std::string headless = "--headless=1024x768";
    std::string option = "--keys";
    std::string path = script;
    std::vector<char*> argv{binary.data(), headless.data(), option.data(), path.data(), nullptr};
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  err = dir.Read(".stderr");
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string Fixture(const std::string& name) {
  return kelmira::test_support::ReadTestData("app/fixtures/" + name);
}

// The saved project read back with its logs computed.
std::unique_ptr<model::Project> ReadBack(const std::string& text) {
  auto p = std::make_unique<model::Project>();
  std::string title;
  EXPECT_TRUE(model::ReadProject(text, *p, title).ok());
  model::GenerateLogs(*p);
  return p;
}

// The saved logs against the plain all-pairs passes.
void ExpectReferenceLogs(const std::string& text) {
  const auto p = ReadBack(text);
  auto reference = std::make_unique<model::Project>();
  std::string title;
  ASSERT_TRUE(model::ReadProject(text, *reference, title).ok());
  kelmira::test_support::ReferenceGenerateLogs(*reference);
  EXPECT_EQ(kelmira::test_support::LogDifferences(*p, *reference), "");
}

// Lengths of the pieces of wall w's course c, in piece order.
std::vector<float> Pieces(const model::Project& p, int w, int c) {
  std::vector<float> lengths;
  for (int i = 1; i <= p.nLogs; ++i) {
    if (p.logs[i].wall == w && p.logs[i].course == c) lengths.push_back(p.logs[i].length);
  }
  return lengths;
}

std::string Saved(const std::string& keys, const std::string& saved) {
  TempDirectory dir;
  std::string err;
  EXPECT_EQ(RunScript(dir, keys, err), 0) << err;
  return dir.Read(saved);
}

// Wall 4 of the default project runs along X from (27, 393), 546 long, of
// the raised family (course c from (c − 1) × 14 to c × 14), with 14 cm of
// projection at either end. Two windows of type 1 (100 × 100) at sill 70:
// one placed by its left edge at 400 after "1" thrice brought the anchor
// back to +1, one by its centre at 250 (anchor 0 after "1" twice).
TEST(OpeningsScript, TypedWindowsAtTheirAnchors) {
  const std::string text = Saved("openings_typed.keys", "OP1.DOM");
  EXPECT_EQ(text, Fixture("openings_typed.DOM"));
  ExpectReferenceLogs(text);
  const auto p = ReadBack(text);
  for (int c = 1; c <= 16; ++c) {
    SCOPED_TRACE(c);
    // Courses 6 … 12 lie between the sill (70) and the top (170).
    const bool cut = c >= 6 && c <= 12;
    const std::vector<float> expected =
        cut ? std::vector<float>{214.0f, 100.0f, 60.0f} : std::vector<float>{574.0f};
    EXPECT_EQ(Pieces(*p, 4, c), expected);
  }
}

// A free opening from corners picked left to right and bottom to top in
// wall 4, and one from corners picked right to left and top to bottom in
// wall 2 (along Y from (573, 37)): the same offset 100, width 120, sill 28
// and height 112. The second is turned figured, free again (key 3 twice),
// figured through the shape submenu with a corner step of 14.
TEST(OpeningsScript, CornersInEitherOrderAndKindSwaps) {
  const std::string text = Saved("openings_corners.keys", "OP2.DOM");
  EXPECT_EQ(text, Fixture("openings_corners.DOM"));
  ExpectReferenceLogs(text);
  const auto p = ReadBack(text);
  const model::Opening& a = p->walls[4].openings[1];
  const model::Opening& b = p->walls[2].openings[1];
  EXPECT_EQ(a.openingKind, model::kFreeOpening);
  EXPECT_EQ(b.openingKind, model::kFiguredOpening);
  EXPECT_EQ(b.step, 14.0f);
  for (const model::Opening* o : {&a, &b}) {
    EXPECT_EQ(o->offset, 100.0f);
    EXPECT_EQ(o->width, 120.0f);
    EXPECT_EQ(o->sillHeight, 28.0f);
    EXPECT_EQ(o->height, 112.0f);
  }
  // Wall 4 (raised): courses 3 … 10 lie inside 28 … 140.
  for (int c = 1; c <= 16; ++c) {
    EXPECT_EQ(Pieces(*p, 4, c).size(), c >= 3 && c <= 10 ? 2u : 1u) << c;
  }
}

// A log split in wall 1 (along Y from (27, 37), of the lower family: course
// c centred at (c − 1) × 14) placed with the arrows four grid steps above a
// base point on the centre of course 2: the centre of course 5. Only course 5
// is split, beside the courses 9 … 14 the default window (sill 100, 100 high)
// already splits. Then type 7 of 3 in the types table, named, 150 × 120.
TEST(OpeningsScript, LogSplitOnCourseFiveAndTypeSevenOfThree) {
  const std::string text = Saved("openings_split_types.keys", "OP3.DOM");
  EXPECT_EQ(text, Fixture("openings_split_types.DOM"));
  ExpectReferenceLogs(text);
  const auto p = ReadBack(text);
  ASSERT_EQ(p->walls[1].nOpenings, 2);
  const model::Opening& split = p->walls[1].openings[2];
  EXPECT_EQ(split.openingKind, model::kLogSplit);
  EXPECT_EQ(split.offset, 163.0f);
  EXPECT_EQ(split.sillHeight, 49.0f);
  EXPECT_EQ(split.height, 14.0f);
  for (int c = 1; c <= 16; ++c) {
    const bool split5 = c == 5;
    const bool window = c >= 9 && c <= 14;
    EXPECT_EQ(Pieces(*p, 1, c).size(), split5 || window ? 2u : 1u) << c;
  }
  // Course 5 parts at the split: 14 cm projection + 163.
  EXPECT_EQ(Pieces(*p, 1, 5).front(), 177.0f);
  EXPECT_EQ(p->nOpeningTypes, 7);
  EXPECT_EQ(p->openingTypes[7].width, 150.0f);
  EXPECT_EQ(p->openingTypes[7].height, 120.0f);
  EXPECT_EQ(p->openingTypes[6].width, 0.0f);
}

}  // namespace
