// Axis letters, wall labels and log labels.
#include "drawings/labels.h"

#include <gtest/gtest.h>

#include "base/axis_letters.h"
#include "base/code_pages.h"
#include "sketch_fixture.h"

namespace {

using base::AxisLetter;
using base::AxisLetters;
using base::ToCp866;
using kelmira::test_support::SketchTest;

// Gives each test a sketch project whose walls are placed on axis numbers.
class LabelsTest : public SketchTest {
 protected:
  void Wall(int w, int xFrom, int xTo, int yFrom, int yTo) {
    // Raising nWalls to the highest index written lets a test add walls in any order; walls are
    // indexed from 1, and fields the helper does not set keep their values.
    project->nWalls = std::max(project->nWalls, w);
    model::Wall& wall = project->walls[w];
    wall.xFrom = xFrom;
    wall.xTo = xTo;
    wall.yFrom = yFrom;
    wall.yTo = yTo;
  }
};

TEST_F(LabelsTest, AxisLettersOfEachAlphabetAndPastTheLastLetter) {
  struct Case {
    std::string_view letters;  // UTF-8
    int axis;
    const char* name;  // UTF-8
  };
  // Entry 0 of an alphabet is the digit "0", so axis n takes letter n. Past the last letter the
  // name grows one letter, counting in that alphabet: with "0AB", axes 3 to 6 give AA, AB, BA, BB
  // and axis 7 gives AAA.
  const Case cases[] = {
      {"0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ", 0, "0"},
      {"0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ", 1, "А"},
      {"0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ", 25, "Я"},
      {"0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ", 26, "АА"},
      {"0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ", 27, "АБ"},
      {"0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ", 50, "АЯ"},
      {"0ABCDEFGHIJKLMNOPQRSTUVWXYZ", 22, "V"},
      {"0ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26, "Z"},
      {"0ABCDEFGHIJKLMNOPQRSTUVWXYZ", 27, "AA"},
      {"0ABCDEFGHIJKLMNOPQRSTUVWXYZ", 53, "BA"},
      {"0ABCDEFGHIJKLMNOPQRSTUWXYZ", 22, "W"},
      {"0ABCDEFGHIJKLMNOPQRSTUWXYZ", 26, "AA"},
      {"0AB", 3, "AA"},
      {"0AB", 7, "AAA"},
      {"0", 4, "4"},  // no letters at all: the number
      {"0АБВ", -1, "?"},
  };
  for (const Case& c : cases) {
    // The letters are held as CP866 bytes, so inputs and expected names are converted before
    // comparing.
    AxisLetters() = ToCp866(c.letters);
    EXPECT_EQ(AxisLetter(c.axis), ToCp866(c.name)) << c.letters << " axis " << c.axis;
  }
}

TEST_F(LabelsTest, LanguageSwitchChoosesTheAlphabet) {
  // English and Polish share one Latin alphabet that has no V.
  base::SelectAxisLetters(base::kRussian);
  EXPECT_EQ(AxisLetters(), ToCp866("0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ"));
  base::SelectAxisLetters(base::kEnglish);
  EXPECT_EQ(AxisLetters(), "0ABCDEFGHIJKLMNOPQRSTUWXYZ");
  base::SelectAxisLetters(base::kPolish);
  EXPECT_EQ(AxisLetters(), "0ABCDEFGHIJKLMNOPQRSTUWXYZ");
}

TEST_F(LabelsTest, WallLabelsByTheAxesTheWallStandsOn) {
  AxisLetters() = base::CyrillicAxisLetters();
  // A wall whose from and to y match stands on that Y axis. Its short label is the letter, and its
  // span label adds the x range.
  Wall(1, 1, 3, 1, 1);     // on Y axis А
  Wall(2, 1, 1, 1, 3);     // on X axis 1
  Wall(3, 1, 3, 1, 2);     // slanted
  // Both coordinates are constant here, and the letter of y = 3 is chosen over the number.
  Wall(4, 2, 2, 3, 3);     // on a node: the Y-axis rule wins
  Wall(5, 12, 4, 26, 26);  // past the last letter
  Wall(6, 3, 1, 1, 1);     // running towards lower axis numbers
  struct Case {
    int wall;
    const char* shortLabel;
    const char* spanLabel;
  };
  const Case cases[] = {
      {1, "А", "[А1-3]"}, {2, "1", "[1А-В]"},    {3, "А1", "[А1-Б3]"},
      {4, "В", "[В2-2]"}, {5, "АА", "[АА12-4]"}, {6, "А", "[А3-1]"},
  };
  for (const Case& c : cases) {
    const drawings::WallLabels labels = drawings::WallLabel(*project, c.wall);
    EXPECT_EQ(labels.shortLabel, ToCp866(c.shortLabel)) << "wall " << c.wall;
    EXPECT_EQ(labels.spanLabel, ToCp866(c.spanLabel)) << "wall " << c.wall;
  }

  // Swapping the alphabet alone renames the same wall, so labels are built from the current
  // letters on each call.
  AxisLetters() = std::string(base::kStartupLatinAxisLetters);
  const drawings::WallLabels node = drawings::WallLabel(*project, 4);
  EXPECT_EQ(node.shortLabel, "C");
  EXPECT_EQ(node.spanLabel, "[C2-2]");
}

TEST_F(LabelsTest, WallIndexOutsideTheTableNamesNoWall) {
  Wall(1, 1, 3, 1, 1);
  // Index 0, an index above nWalls, a negative index and a large index all give the placeholder
  // labels.
  for (int w : {0, 2, -1, 101}) {
    const drawings::WallLabels labels = drawings::WallLabel(*project, w);
    EXPECT_EQ(labels.shortLabel, "?") << w;
    EXPECT_EQ(labels.spanLabel, "[?]") << w;
  }
}

TEST_F(LabelsTest, LogLabelsOfWallLogsAndBeamLogs) {
  AxisLetters() = base::CyrillicAxisLetters();
  Wall(1, 1, 3, 1, 1);
  Wall(2, 2, 2, 1, 4);
  project->nLogs = 3;
  project->logs[1].wall = 1;
  project->logs[1].course = 5;
  project->logs[1].pieceNumber = 2;
  project->logs[2].wall = 2;
  project->logs[2].course = 12;
  project->logs[2].pieceNumber = 1;
  // Wall 0 marks a beam log. Its label is a language-chosen letter before the piece number:
  // Russian gives "Б7" and Polish gives "B7", while the axis letters stay Cyrillic.
  project->logs[3].wall = 0;  // beam 7
  project->logs[3].pieceNumber = 7;

  EXPECT_EQ(drawings::LogLabel(*project, 1), ToCp866("А-5-2"));
  EXPECT_EQ(drawings::LogLabel(*project, 2), "2-12-1");
  base::Language() = base::kRussian;
  EXPECT_EQ(drawings::LogLabel(*project, 3), ToCp866("Б7"));
  base::Language() = base::kPolish;
  EXPECT_EQ(drawings::LogLabel(*project, 3), "B7");
  // Index 4 is past nLogs = 3, and logs are numbered from 1.
  EXPECT_EQ(drawings::LogLabel(*project, 4), "?");
  EXPECT_EQ(drawings::LogLabel(*project, 0), "?");
}

}  // namespace
