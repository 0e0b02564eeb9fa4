// The project file: exact bytes of written files, reading back, older
// versions, and damaged files that must be refused without touching the model.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "base/files.h"
#include "model/default_project.h"
#include "model/project_file_reader.h"
#include "model/project_file_writer.h"
#include "support/test_data.h"

namespace {

using model::Project;

// Reads a file kept under the test data's model/fixtures directory, bytes unchanged.
std::string Fixture(const std::string& name) {
  return kelmira::test_support::ReadTestData("model/fixtures/" + name);
}

// Splits on "\r\n" pairs and drops the pairs. An empty first line, such as an empty title, stays
// as "", and text that ends in "\r\n" gives no empty last entry.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Puts "\r\n" after every line, the last included, so Join(Lines(text)) gives back text that ends
// in "\r\n".
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Reads `text` into a fresh project and checks that it was accepted.
std::unique_ptr<Project> Read(const std::string& text, std::string* title = nullptr) {
  // The project is returned even when reading failed, so the test goes on while the failed EXPECT
  // reports the reader's line and reason.
  auto p = std::make_unique<Project>();
  std::string t;
  const model::ProjectReadResult r = model::ReadProject(text, *p, t);
  EXPECT_TRUE(r.ok()) << "line " << r.line << ": " << r.reason;
  if (title) *title = t;
  return p;
}

TEST(ProjectFileWriter, DefaultProjectLinesHaveTheirExactWidths) {
  auto p = std::make_unique<Project>();
  model::NewProject(*p);
  const std::vector<std::string> lines = Lines(model::WriteProject(*p, ""));
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "  4");
  EXPECT_EQ(lines[2], "   14.00    14.00     7.00      1      0      0      0");
  EXPECT_EQ(lines[2].size(), 54u);
  // Headings are stored in code page 866, so the expected text is converted before the compare.
  EXPECT_EQ(lines[3], base::ToCp866(" Осей по X "));
  EXPECT_EQ(lines[4], "       2");
  EXPECT_EQ(lines[6], "    1   20.000   1");
  EXPECT_EQ(lines[7], "    2  580.000  -1");
}

// Every byte of the writer's output is compared with a fixture written separately.
TEST(ProjectFileWriter, DefaultProjectMatchesTheFileComposedByHand) {
  auto p = std::make_unique<Project>();
  model::NewProject(*p);
  EXPECT_EQ(model::WriteProject(*p, ""), Fixture("default_project.DOM"));
}

// A file using every field, composed independently of the writer: reading and
// writing it again gives the same bytes.
TEST(ProjectFileReader, FullFileReadsBackToTheSameBytes) {
  // Each expectation below checks one kind of record in the file: settings, axes, walls with
  // tiers, openings, dowels, beams and opening types.
  const std::string text = Fixture("full_v4.DOM");
  std::string title;
  auto p = Read(text, &title);
  EXPECT_EQ(title, base::ToCp866("Дом у озера, вариант 2"));
  EXPECT_EQ(p->settings.sectionHeight, 15.5f);
  EXPECT_EQ(p->settings.sectionWidth, 20.25f);
  EXPECT_EQ(p->settings.notchMode, -1);
  ASSERT_EQ(p->nXAxes, 3);
  EXPECT_EQ(p->xAxes[3].position, 1234.567f);
  EXPECT_EQ(p->xAxes[3].side, -1);
  EXPECT_EQ(p->yAxes[1].position, -30.0f);
  ASSERT_EQ(p->nWalls, 3);
  EXPECT_EQ(p->walls[3].family, 3);
  EXPECT_EQ(p->walls[3].xFrom, 2);
  EXPECT_EQ(p->walls[3].xTo, 3);
  EXPECT_EQ(p->walls[3].yFrom, 2);
  EXPECT_EQ(p->walls[3].yTo, 1);
  EXPECT_EQ(p->walls[2].courseHeight, 15.5f);
  ASSERT_EQ(p->walls[1].nTiers, 2);
  EXPECT_EQ(p->walls[1].tiers[2].endProjectionAtEnd, 12.5f);
  EXPECT_EQ(p->walls[1].tiers[2].logEnds, (std::array<int, 6>{1, 2, 0, 0, 2, 1}));
  ASSERT_EQ(p->walls[1].nOpenings, 4);
  EXPECT_EQ(p->walls[1].openings[4].openingKind, model::kLogSplit);
  EXPECT_EQ(p->walls[1].openings[4].offset, 520.25f);
  EXPECT_EQ(p->walls[1].openings[2].step, 7.0f);
  EXPECT_EQ(p->walls[2].nOpenings, 0);
  ASSERT_EQ(p->walls[1].nDowels, 2);
  EXPECT_EQ(p->walls[1].dowels[2].bottomHeight, -3.5f);
  ASSERT_EQ(p->nBeams, 2);
  EXPECT_EQ(p->beams[2].direction, 2);
  EXPECT_EQ(p->beams[2].axis2, 5);
  EXPECT_EQ(p->beams[2].overhang2, -2.25f);
  ASSERT_EQ(p->nOpeningTypes, 3);
  // The type name is a fixed char array read up to its terminating zero. Its full 40 characters
  // are kept.
  EXPECT_EQ(std::string(p->openingTypes[2].name.data()).size(), 40u);
  EXPECT_EQ(std::string(p->openingTypes[3].name.data()), "");
  EXPECT_EQ(p->openingTypes[3].width, 50.5f);
  // Written again under the title that was read, the project gives back the fixture byte for byte.
  EXPECT_EQ(model::WriteProject(*p, title), text);
}

// Input with bare "\n" ends, read back and written again, comes out with "\r\n" ends.
TEST(ProjectFileReader, LineFeedsAloneAndAMissingLastLineEndAreAccepted) {
  const std::string text = Fixture("full_v4.DOM");
  std::string lf;
  for (const char c : text) {
    if (c != '\r') lf += c;
  }
  // Drops the final '\n' left after removing every '\r'.
  lf.pop_back();  // the last line without its end
  std::string title;
  auto p = Read(lf, &title);
  EXPECT_EQ(std::string(p->openingTypes[3].name.data()), "");
  EXPECT_EQ(model::WriteProject(*p, title), text);
}

// Sizes are set in memory before reading so that any change to them would show.
TEST(ProjectFileReader, TypedOpeningsKeepTheirOwnSizesInMemory) {
  auto p = std::make_unique<Project>();
  p->walls[1].openings[1].width = 33.5f;
  p->walls[1].openings[1].height = 44.0f;
  p->walls[1].openings[1].step = 5.25f;
  std::string title;
  std::vector<std::string> lines = Lines(Fixture("full_v4.DOM"));
  // Give the typed opening sizes in the file too: they are not read.
  for (std::string& line : lines) {
    // The opening line of kind 1 names type 1, and its size columns hold zeros in the fixture.
    if (line == "       1  100.000  100.000   1    0.000    0.000    0.000") {
      line = "       1  100.000  100.000   1   77.000   88.000   99.000";
    }
  }
  ASSERT_TRUE(model::ReadProject(Join(lines), *p, title).ok());
  // The typed opening is read, but the 77, 88 and 99 from the file don't replace the sizes already
  // in memory.
  EXPECT_EQ(p->walls[1].openings[1].openingKind, 1);
  EXPECT_EQ(p->walls[1].openings[1].width, 33.5f);
  EXPECT_EQ(p->walls[1].openings[1].height, 44.0f);
  EXPECT_EQ(p->walls[1].openings[1].step, 5.25f);
}

TEST(ProjectFileReader, OpeningTypeNamesAreCutToFortyCharacters) {
  std::vector<std::string> lines = Lines(Fixture("full_v4.DOM"));
  const std::string name45 = std::string(40, 'A') + "BCDEF";
  // The last line of the file is opening type 3, as index, width, height and then the name.
  lines.back() = "  3   50.500   49.500 " + name45;
  auto p = Read(Join(lines));
  EXPECT_EQ(std::string(p->openingTypes[3].name.data()), std::string(40, 'A'));
}

TEST(ProjectFileWriter, ControlCharactersInTextFieldsAreLeftOut) {
  // A line break in the title or a type name would split its line, and the
  // file could not be read again; the text reads back without them.
  auto p = Read(Fixture("full_v4.DOM"));
  // snprintf writes at most the array's size, so the name with its CR, LF and 0x01 fits, with its
  // terminating zero.
  std::snprintf(p->openingTypes[1].name.data(), p->openingTypes[1].name.size(), "%s",
                "Okno\r\n\x01 2");
  // Newline, carriage return, tab and 0x7F are dropped from the title. The byte 0xE0, above the
  // ASCII range, is kept, giving "Domnad jeziorem\xE0".
  const std::string text = model::WriteProject(*p, "Dom\nnad\r jeziorem\t\x7f\xE0");
  std::string title;
  auto back = Read(text, &title);
  EXPECT_EQ(title, "Domnad jeziorem\xE0");
  EXPECT_EQ(std::string(back->openingTypes[1].name.data()), "Okno 2");
  // The same count of lines as the fixture shows that no control character split a line.
  EXPECT_EQ(Lines(text).size(), Lines(Fixture("full_v4.DOM")).size());
}

TEST(ProjectFileWriter, NumbersWidenTheirFieldsAndIntegersKeepTheirWidths) {
  auto p = Read(Fixture("full_v4.DOM"));
  p->xAxes[1].position = -12345.678f;
  p->walls[1].firstCourse = -1234;
  p->walls[1].openings[2].openingKind = 0;
  p->walls[1].openings[2].offset = 0.0004f;
  p->beams[1].axis1 = 123456789;
  const std::vector<std::string> lines = Lines(model::WriteProject(*p, "T"));
  EXPECT_EQ(lines[6], "    1 -12345.678   1");
  EXPECT_EQ(lines[17], "  1   1  0   0   0   1   1   1   2 -1234  16   14.000   14.000   0");
  bool opening = false, beam = false;
  for (const std::string& line : lines) {
    // The offset 0.0004 is written with three decimals as 0.000. Kind 0 is written as 0.
    opening |= line == "       2    0.000   14.000   0   80.000  120.000    7.000";
    // The line is searched for because the number of lines before it depends on the counts written
    // above it.
    beam |= line == "       1        1  450.000  210.000 123456789        2   50.000    7.000";
  }
  EXPECT_TRUE(opening);
  EXPECT_TRUE(beam);
}

// The version 3 wall line gives a family, one axis and a span. For family 2 the reader turns this
// into yFrom = yTo = 1 and X from 1 to 3. Written back, the file is the version 4 fixture.
TEST(ProjectFileReader, Version3WallLinesNameTheirAxisAndSpan) {
  std::string title;
  auto p = Read(Fixture("old_v3.DOM"), &title);
  ASSERT_EQ(p->nWalls, 2);
  // Family 2 on axis 1 from 1 to 3.
  EXPECT_EQ(p->walls[2].yFrom, 1);
  EXPECT_EQ(p->walls[2].yTo, 1);
  EXPECT_EQ(p->walls[2].xFrom, 1);
  EXPECT_EQ(p->walls[2].xTo, 3);
  EXPECT_EQ(p->walls[1].xFrom, 1);
  EXPECT_EQ(p->walls[1].xTo, 1);
  EXPECT_EQ(p->walls[1].yTo, 2);
  EXPECT_EQ(model::WriteProject(*p, title), Fixture("old_as_v4.DOM"));
}

// The settings are set before reading. After a version 2 file they still hold 11.0 and notch mode
// 1, so that version leaves them as they were.
TEST(ProjectFileReader, Version2KeepsTheSettingsItHad) {
  auto p = std::make_unique<Project>();
  p->settings.sectionHeight = 11.0f;
  p->settings.notchMode = 1;
  std::string title;
  ASSERT_TRUE(model::ReadProject(Fixture("old_v2.DOM"), *p, title).ok());
  EXPECT_EQ(p->settings.sectionHeight, 11.0f);
  EXPECT_EQ(p->settings.notchMode, 1);
  EXPECT_EQ(p->nXAxes, 3);
  EXPECT_EQ(p->walls[1].tiers[2].logEnds, (std::array<int, 6>{1, 2, 0, 0, 2, 1}));
}

// A project is filled with values that a file of either version must overwrite or clear. Log-end
// codes come back as zeros, and other walls' dowels as none. Version 0 also clears wall 1's dowels
// and the beams.
TEST(ProjectFileReader, Versions1And0LackEndCodesAndVersion0DowelsAndBeams) {
  for (const char* name : {"old_v1.DOM", "old_v0.DOM"}) {
    SCOPED_TRACE(name);
    auto p = std::make_unique<Project>();
    // What the model held before: must not survive the load.
    p->walls[1].tiers[2].logEnds = {2, 2, 2, 2, 2, 2};
    p->walls[2].nDowels = 5;
    p->nBeams = 4;
    std::string title;
    const model::ProjectReadResult r = model::ReadProject(Fixture(name), *p, title);
    ASSERT_TRUE(r.ok()) << r.line << ": " << r.reason;
    EXPECT_EQ(p->walls[1].tiers[2].logEnds, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p->walls[2].tiers[1].lowerCourse, 3);
    EXPECT_EQ(p->walls[1].nOpenings, 4);
    EXPECT_EQ(p->nOpeningTypes, 3);
    const bool v0 = std::string(name) == "old_v0.DOM";
    EXPECT_EQ(p->walls[1].nDowels, v0 ? 0 : 2);
    EXPECT_EQ(p->walls[2].nDowels, 0);
    EXPECT_EQ(p->nBeams, v0 ? 0 : 2);
  }
}

// Every damaged file is refused at the line that shows the damage.
TEST(ProjectFileReader, DamagedFilesAreRefusedAtTheirLine) {
  // Each case either cuts the fixture short or replaces one line. The reader must report
  // FormatError at that line with a reason.
  const std::vector<std::string> good = Lines(Fixture("full_v4.DOM"));
  const int n = static_cast<int>(good.size());
  struct Case {
    const char* what;
    int line;          // line to replace (1-based), or lines to keep when `keep`
    std::string text;  // replacement
    bool keep = false;
  };
  const Case cases[] = {
      {"empty file", 0, "", true},
      {"title only", 1, "", true},
      {"ends after the settings", 3, "", true},
      {"ends inside the wall lines", 18, "", true},
      {"ends before the last opening type", n - 1, "", true},
      {"version not a number", 2, "  v4"},
      {"unknown version", 2, "  5"},
      {"negative version", 2, " -1"},
      {"settings number damaged", 3, "   14.00    1x.00     7.00      1      0      0      0"},
      {"settings line short", 3, "   14.00    14.00     7.00      1      0      0"},
      {"axis count not a number", 5, "       three"},
      {"axis count a real", 5, "     3.0"},
      {"axis count beyond capacity", 5, "      51"},
      {"axis count below zero", 5, "      -1"},
      {"axis position damaged", 8, "    2  250.5.0   0"},
      {"axis side missing", 8, "    2  250.500"},
      {"infinite position", 8, "    2      inf   0"},
      {"wall count beyond capacity", 16, "     101"},
      {"wall X axis beyond the X axes", 18,
       "  1   1  0   0   0   4   1   1   2   1  16   14.000   14.000   0"},
      {"wall Y axis zero", 18, "  1   1  0   0   0   1   1   1   0   1  16   14.000   14.000   0"},
      {"wall line short", 18, "  1   1  0   0   0   1   1   1   2   1  16   14.000   14.000"},
      {"tier count beyond capacity", 22, "  1  33"},
      {"tier count below zero", 22, "  1  -2"},
      {"tier course damaged", 24, "       1      1     1O    7.000    0.000    7.000    0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    int expectedLine = c.line;
    if (c.keep) {
      // Keeps the first c.line lines. Zero lines gives an empty file.
      lines.resize(static_cast<std::size_t>(c.line));
      // The error is expected at the first missing line, one past those kept.
      expectedLine = c.line + 1;
    } else {
      // Case lines count from 1, and the vector counts from 0.
      lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    }
    auto p = std::make_unique<Project>();
    std::string title;
    const model::ProjectReadResult r = model::ReadProject(Join(lines), *p, title);
    EXPECT_EQ(r.status, model::Status::FormatError);
    EXPECT_EQ(r.line, expectedLine) << r.reason;
    EXPECT_FALSE(r.reason.empty());
  }
}

// Damage found further down the file, located by the line's content.
TEST(ProjectFileReader, DamagedElementLinesAreRefused) {
  // Case lines count from 1, and the vector counts from 0.
  const std::vector<std::string> good = Lines(Fixture("full_v4.DOM"));
  struct Case {
    const char* what;
    std::string line;
    std::string replacement;
  };
  const Case cases[] = {
      {"opening type beyond the table", "       4  520.250  126.000  -2    0.000   14.000    0.000",
       "       4  520.250  126.000  19    0.000   14.000    0.000"},
      {"opening count beyond capacity", "  1   4", "  1 201"},
      {"dowel count beyond capacity", "  1   2", "  1 201"},
      {"dowel height damaged", "       2  220.000   -3.500 1000.000",
       "       2  220.000   -3.500 1000,000"},
      {"beam count beyond capacity", "  2", "161"},
      {"beam along X past the X axis table",
       "       2        2  125.500  300.000        3        5    0.000   -2.250",
       "       2        2  125.500  300.000        3       53    0.000   -2.250"},
      {"beam along Y at axis 0",
       "       1        1  450.000  210.000        1        2   50.000    7.000",
       "       1        1  450.000  210.000        0        2   50.000    7.000"},
      {"opening type count beyond capacity", "       3", "      19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    int where = 0;
    // The last line with this content: the dowel block's count follows the
    // tier block's, the opening type count follows the axis and wall counts.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == c.line) where = static_cast<int>(i) + 1;
    }
    ASSERT_GT(where, 0);
    // `where` counts from 1 and so is also the line the reader must report.
    lines[static_cast<std::size_t>(where - 1)] = c.replacement;
    auto p = std::make_unique<Project>();
    std::string title;
    const model::ProjectReadResult r = model::ReadProject(Join(lines), *p, title);
    EXPECT_EQ(r.status, model::Status::FormatError);
    EXPECT_EQ(r.line, where) << r.reason;
  }
}

// Every course number and every length of the file is held to the ranges a
// typed value keeps, bounds included; the reason names the field and range.
TEST(ProjectFileReader, ValuesOutsideTheirRangesAreRefused) {
  // Boundary values such as 10000 and −999 / 999 are accepted. One step past them, and numbers
  // written as 1e30, are refused at their own line.
  const std::vector<std::string> good = Lines(Fixture("full_v4.DOM"));
  struct Case {
    int line;
    std::string text;
    const char* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {8, "    2 10000.000   0", nullptr},
      {8, "    2 -10000.000   0", nullptr},
      {8, "    2 10000.001   0", "X axis 2 position outside -10000 .. 10000"},
      {8, "    2 10000000   0", "X axis 2 position outside -10000 .. 10000"},
      {8, "    2 -1e30   0", "X axis 2 position outside -10000 .. 10000"},
      {3, "   14.00  1e5     7.00      1      0      0      0",
       "the section width outside -10000 .. 10000"},
      {18, "  1   1  0   0   0   1   1   1   2   1  1000   14.000   14.000   0",
       "wall 1: the wall's last course outside -999 .. 999"},
      {24, "       1   -999    999    7.000    0.000    7.000    0.000", nullptr},
      {24, "       1 -2147483648     10    7.000    0.000    7.000    0.000",
       "wall 1 tier 1: the tier's lower course outside -999 .. 999"},
      {24, "       1      1   1000    7.000    0.000    7.000    0.000",
       "wall 1 tier 1: the tier's upper course outside -999 .. 999"},
      {24, "       1      1     10    7.000    0.000 20000.000    0.000",
       "wall 1 tier 1: the end projection outside -10000 .. 10000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = good;
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    auto p = std::make_unique<Project>();
    std::string title;
    const model::ProjectReadResult r = model::ReadProject(Join(lines), *p, title);
    // Accepted cases only need the whole file to be read without error.
    if (c.refusal == nullptr) {
      EXPECT_TRUE(r.ok()) << r.reason;
      continue;
    }
    EXPECT_EQ(r.status, model::Status::FormatError);
    EXPECT_EQ(r.line, c.line);
    // The reason may carry more words, so only the named field and range are searched for.
    EXPECT_NE(r.reason.find(c.refusal), std::string::npos) << r.reason;
  }
}

// A version 3 wall line whose family is 4 is refused at that line.
TEST(ProjectFileReader, OldWallLinesOfOtherFamiliesAreRefused) {
  std::vector<std::string> lines = Lines(Fixture("old_v3.DOM"));
  // The wall lines follow the wall column heading: index, family, axis, from, to.
  int where = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The fixture's wall 2 line starts with index 2, family 2, axis 1, from 1, to 3.
    if (lines[i].starts_with("  2   2   1   1   3")) where = static_cast<int>(i) + 1;
  }
  ASSERT_GT(where, 0);
  // The first seven characters hold the index and family columns. Only the family changes, from 2
  // to 4.
  lines[static_cast<std::size_t>(where - 1)].replace(0, 7, "  2   4");
  auto p = std::make_unique<Project>();
  std::string title;
  const model::ProjectReadResult r = model::ReadProject(Join(lines), *p, title);
  EXPECT_EQ(r.status, model::Status::FormatError);
  EXPECT_EQ(r.line, where);
}

// Each test gets its own temporary directory, made in SetUp and removed with all its contents in
// TearDown.
class ProjectFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the created name over the XXXXXX, so the pattern must be a writable array.
    char pattern[] = "/tmp/kelmira-dom-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // The path is quoted for the shell. mkdtemp only puts letters and digits in place of the XXXXXX.
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // Fails the test at once if the file can't be written.
  void Put(const std::string& name, const std::string& text) {
    std::string error;
    ASSERT_TRUE(base::WriteFileAtomically(Path(name), text, error)) << error;
  }
  std::string dir_;
};

TEST_F(ProjectFileOnDisk, RefusedLoadLeavesTheProjectUntouched) {
  auto p = std::make_unique<Project>();
  model::NewProject(*p);
  std::string title = "before";
  const std::string before = model::WriteProject(*p, title);
  const int logsBefore = p->nLogs;
  std::vector<std::string> lines = Lines(Fixture("full_v4.DOM"));
  lines.resize(40);
  Put("BROKEN.DOM", Join(lines));
  model::OutputSettings output;
  // A value the load would replace, set so that any change shows.
  output.verticalCursorStep = 3.0f;
  std::string message;
  const model::ProjectReadResult r =
      model::LoadProjectFile(Path("BROKEN.DOM"), *p, title, output, message);
  EXPECT_EQ(r.status, model::Status::FormatError);
  EXPECT_EQ(r.line, 41);
  // The message names both the file and the failing line.
  EXPECT_NE(message.find("BROKEN.DOM"), std::string::npos) << message;
  EXPECT_NE(message.find("line 41"), std::string::npos) << message;
  // Title, log count, the model's written bytes and the output settings are all unchanged after
  // the refusal.
  EXPECT_EQ(title, "before");
  EXPECT_EQ(p->nLogs, logsBefore);
  EXPECT_EQ(model::WriteProject(*p, title), before);
  EXPECT_EQ(output.verticalCursorStep, 3.0f);

  // A missing file gives FileError, not FormatError, and again leaves the model as it was.
  const model::ProjectReadResult missing =
      model::LoadProjectFile(Path("NONE.DOM"), *p, title, output, message);
  EXPECT_EQ(missing.status, model::Status::FileError);
  EXPECT_NE(message.find("NONE.DOM"), std::string::npos) << message;
  EXPECT_EQ(model::WriteProject(*p, title), before);
}

// A name that leads to a device, a FIFO or a directory, or to a file longer
// than any project, is refused without reading it (or waiting for a writer).
TEST_F(ProjectFileOnDisk, OnlyRegularFilesOfAProjectsSizeAreRead) {
  // The symlink leads to /dev/zero, a device. Opening the FIFO for reading could wait for a
  // writer, so it must be refused before any open.
  ASSERT_EQ(symlink("/dev/zero", Path("ZERO.DOM").c_str()), 0);
  ASSERT_EQ(mkfifo(Path("FIFO.DOM").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(Path("DIR.DOM").c_str(), 0700), 0);
  // A sparse file one byte past the limit, with a whole project at its start.
  Put("LONG.DOM", Fixture("full_v4.DOM"));
  // truncate extends the file with a hole, so one byte past the limit takes little disk space.
  ASSERT_EQ(truncate(Path("LONG.DOM").c_str(), model::kMaxProjectFileBytes + 1), 0);
  Put("EXACT.DOM", Fixture("full_v4.DOM"));
  // This file is exactly at the limit, with zero bytes after the project.
  ASSERT_EQ(truncate(Path("EXACT.DOM").c_str(), model::kMaxProjectFileBytes), 0);
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"ZERO.DOM", "Not a regular file"},
      {"FIFO.DOM", "Not a regular file"},
      {"DIR.DOM", "Is a directory"},
      {"LONG.DOM", "The file is longer than 16777216 bytes"},
  };
  auto p = std::make_unique<Project>();
  model::NewProject(*p);
  std::string title = "before";
  const std::string before = model::WriteProject(*p, title);
  model::OutputSettings output;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string message;
    const model::ProjectReadResult r =
        model::LoadProjectFile(Path(c.name), *p, title, output, message);
    EXPECT_EQ(r.status, model::Status::FileError);
    // The reason follows the file name and a colon. The size limit is quoted as 16777216 bytes.
    EXPECT_NE(message.find(std::string(c.name) + ": " + c.reason), std::string::npos) << message;
    EXPECT_EQ(model::WriteProject(*p, title), before);
  }
  // A file of exactly the limit is read.
  std::string message;
  const model::ProjectReadResult exact =
      model::LoadProjectFile(Path("EXACT.DOM"), *p, title, output, message);
  // Only the size check is tested here. The zero bytes after the project may still make the reader
  // refuse the file as a format error.
  EXPECT_NE(exact.status, model::Status::FileError) << message;
}

// The fixture is stored under "house.dom" and loaded by the name "HOUSE.DOM", so the name is
// matched whatever its case.
TEST_F(ProjectFileOnDisk, LoadTakesOverTheFileAndSetsTheCursorSteps) {
  Put("house.dom", Fixture("full_v4.DOM"));
  auto p = std::make_unique<Project>();
  std::string title, message;
  model::OutputSettings output;
  // Composed name in capitals, file in small letters.
  const model::ProjectReadResult r =
      model::LoadProjectFile(Path("HOUSE.DOM"), *p, title, output, message);
  ASSERT_TRUE(r.ok()) << message;
  EXPECT_EQ(model::WriteProject(*p, title), Fixture("full_v4.DOM"));
  EXPECT_EQ(output.horizontalCursorStep, 10.0f);
  // The vertical step equals the file's section height of 15.5 read earlier.
  EXPECT_EQ(output.verticalCursorStep, 15.5f);
}

// The saved file must match WriteProject's text exactly. Saving into a directory that doesn't
// exist gives FileError, and the message names the path.
TEST_F(ProjectFileOnDisk, SaveWritesTheFileAndRefusesAnUnwritablePlace) {
  auto p = Read(Fixture("full_v4.DOM"));
  std::string message;
  ASSERT_EQ(model::SaveProjectFile(Path("OUT.DOM"), *p, "t", message), model::Status::Ok)
      << message;
  std::string text, error;
  ASSERT_TRUE(base::ReadWholeFile(Path("OUT.DOM"), text, error));
  EXPECT_EQ(text, model::WriteProject(*p, "t"));
  EXPECT_EQ(model::SaveProjectFile(Path("missing/OUT.DOM"), *p, "t", message),
            model::Status::FileError);
  EXPECT_NE(message.find("missing/OUT.DOM"), std::string::npos) << message;
}

}  // namespace
