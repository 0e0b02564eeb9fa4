// The log-table sheets as drawn: a title and a totals row for every wall and
// the beams even without logs, a group never starting in a sheet's last row,
// the positions of identical logs wrapped four labels a line and continued
// into the next row, and the sheet count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "drawings/log_row.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "house_fixture.h"

namespace {

using kelmira::test_support::CapturedText;
using kelmira::test_support::HouseScreen;

struct Found {
  std::string text;  // UTF-8
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
};

class LogTablesDrawing : public HouseScreen {
 protected:
  void SetUp() override {
    HouseScreen::SetUp();
    base::AxisLetters() = base::CyrillicAxisLetters();
    drawings::ResetSheetState();
    drawings::SheetScale() = 0.2f;
    model::Project& p = Project();
    p.nLogs = 0;
    p.nBeams = 0;
    RecordOutputs();
  }
  void TearDown() override {
    drawings::ResetSheetState();
    HouseScreen::TearDown();
  }

  // Logs of `wall`, `pieces` identical ones per course 1 … courses, in log
  // order; the first of each course's set carries the count.
  static void AddLogs(int wall, int courses, int pieces) {
    model::Project& p = Project();
    for (int c = 1; c <= courses; ++c) {
      const int first = p.nLogs + 1;
      for (int k = 1; k <= pieces; ++k) {
        model::Log& log = p.logs[++p.nLogs];
        log = model::Log{};
        log.wall = wall;
        log.course = c;
        log.pieceNumber = k;
        log.length = 300.0f + 10.0f * static_cast<float>(c);
        log.courseHeight = log.sectionWidth = 14.0f;
        log.sameAs = k == 1 ? pieces : -first;
      }
    }
  }

  static std::vector<Found> Texts() {
    std::vector<Found> found;
    for (const auto& out : outputs) {
      for (const CapturedText& t : out.list.texts)
        found.push_back({base::Cp866ToUtf8(t.text), t.p0.x, t.p0.y, t.p1.x - t.p0.x});
    }
    return found;
  }

  static std::vector<Found> Starting(const std::string& prefix) {
    std::vector<Found> found;
    for (const Found& f : Texts())
      if (f.text.rfind(prefix, 0) == 0) found.push_back(f);
    return found;
  }
};

// The default project's walls, all without logs.
TEST_F(LogTablesDrawing, WallsWithoutLogsStillGetTitlesAndZeroTotals) {
  drawings::DrawLogTables();
  const int walls = Project().nWalls;
  ASSERT_GT(walls, 0);
  EXPECT_EQ(Starting("Стена ").size(), static_cast<std::size_t>(walls));
  EXPECT_EQ(Starting("Всего по стене ").size(), static_cast<std::size_t>(walls));
  const std::vector<Found> beams = Starting("Балки");
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(Starting("Всего по балкам:").size(), 1u);
  const std::vector<Found> lines = Starting("Бревен ");
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(walls) + 1);
  for (const Found& line : lines)
    EXPECT_EQ(line.text, "Бревен   0шт.   0.00м.    Брус  0.000куб.м.    Круг  0.000куб.м");
  // Title and totals take two rows a group: the beams' title is the last row
  // of its sheet's group run, and the current wall ends at 0.
  EXPECT_EQ(drawings::TheSheetState().currentWall, 0);
  EXPECT_GE(drawings::TheSheetState().SheetCount, 1);
}

// Wall 1: title (row 1), four logs (rows 2 … 5), totals (row 6). Wall 2's
// title would fall in row 7: it opens sheet 2 instead.
TEST_F(LogTablesDrawing, GroupNeverStartsInTheLastRow) {
  model::Project& p = Project();
  p.nWalls = 2;
  AddLogs(1, 4, 1);
  AddLogs(2, 1, 1);
  drawings::DrawLogTables();
  const std::vector<Found> titles = Starting("Стена ");
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_FLOAT_EQ(titles[0].y, 180.0f + 2.0f);
  EXPECT_FLOAT_EQ(titles[1].y, 180.0f + 2.0f - 210.0f);
  // Sheet 2: wall 2 title, its log, its totals, the beams' title and totals.
  EXPECT_EQ(drawings::TheSheetState().SheetCount, 2);
  std::vector<float> sheetNumbers;
  for (const Found& f : Texts())
    if (f.x == 140.0f) sheetNumbers.push_back(f.y);  // the sheet numbers' column
  EXPECT_EQ(sheetNumbers, (std::vector<float>{22.0f, 22.0f - 210.0f}));
}

// Nine identical logs labelled with five characters: lines of four labels
// (26 characters, 52 units wide) and a last line with the ninth.
TEST_F(LogTablesDrawing, NineIdenticalLogsInLinesOfFourLabels) {
  model::Project& p = Project();
  p.nWalls = 1;
  p.walls[1] = model::Wall{};  // on Y axis 1: labelled А
  AddLogs(1, 1, 9);
  for (int i = 1; i <= 9; ++i) p.logs[i].course = i;  // А-1-1 … А-9-9
  for (int i = 1; i <= 9; ++i) p.logs[i].pieceNumber = 1;

  const drawings::RepeatLists repeats = drawings::CollectRepeats(p);
  EXPECT_EQ(drawings::PositionLines(p, 1, repeats),
            (std::vector<std::string>{base::ToCp866("А-1-1, А-2-1, А-3-1, А-4-1"),
                                      base::ToCp866("А-5-1, А-6-1, А-7-1, А-8-1"),
                                      base::ToCp866("А-9-1")}));

  drawings::DrawLogTables();
  const std::vector<Found> lines = Starting("А-");
  ASSERT_EQ(lines.size(), 3u);
  const float y = 180.0f - 23.0f;  // the row after the title
  EXPECT_FLOAT_EQ(lines[0].y, y + 7.0f);
  EXPECT_FLOAT_EQ(lines[1].y, y + 2.0f);
  EXPECT_FLOAT_EQ(lines[2].y, y - 3.0f);
  EXPECT_FLOAT_EQ(lines[0].width, 52.0f);
  EXPECT_FLOAT_EQ(lines[0].x, 78.0f - 52.0f);
  EXPECT_FLOAT_EQ(lines[2].width, 10.0f);
  EXPECT_FLOAT_EQ(lines[2].x, 68.0f);
  // Count and length of the row.
  EXPECT_EQ(Starting("  9").size(), 1u);
  EXPECT_EQ(Starting("  310").size(), 1u);
}

// Twenty identical logs: five lines; the fifth goes to the next row, and the
// totals follow in the row after it.
TEST_F(LogTablesDrawing, LongPositionListContinuesInTheNextRow) {
  model::Project& p = Project();
  p.nWalls = 1;
  p.walls[1] = model::Wall{};
  AddLogs(1, 1, 20);
  drawings::DrawLogTables();
  const std::vector<Found> lines = Starting("А-");
  ASSERT_EQ(lines.size(), 5u);
  const float row2 = 180.0f - 23.0f;
  const float row3 = row2 - 23.0f;
  EXPECT_FLOAT_EQ(lines[3].y, row2 + 7.0f - 15.0f);
  EXPECT_FLOAT_EQ(lines[4].y, row3 + 7.0f);
  const std::vector<Found> totals = Starting("Всего по стене ");
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_FLOAT_EQ(totals[0].y, row3 - 23.0f + 2.0f);
  EXPECT_EQ(Starting("Бревен  20шт.  62.00м.").size(), 1u);
}

}  // namespace
