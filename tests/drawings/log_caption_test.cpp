// Log captions: text with the repeated log, size, centring and narrowing.
#include "drawings/log_caption.h"

#include <gtest/gtest.h>

#include "base/code_pages.h"
#include "sketch_fixture.h"

namespace {

using base::ToCp866;
using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::CapturedList;
using kelmira::test_support::SketchTest;
using kelmira::test_support::TextIs;

class LogCaptionTest : public SketchTest {
 protected:
  void SetUp() override {
    SketchTest::SetUp();
    base::AxisLetters() = base::CyrillicAxisLetters();
    project->nWalls = 1;
    project->walls[1].xFrom = 1;
    project->walls[1].xTo = 3;
    project->walls[1].yFrom = 1;
    project->walls[1].yTo = 1;
    project->nLogs = 2;
    for (int i : {1, 2}) {
      model::Log& log = project->logs[i];
      log.wall = 1;
      log.course = 5;
      log.pieceNumber = i + 1;
      log.length = 412.5f;  // rounds to the even 412
      log.courseHeight = 20;
    }
    project->logs[1].sameAs = 2;
    project->logs[2].sameAs = -1;
  }
};

TEST_F(LogCaptionTest, TextNamesTheLogItRepeats) {
  EXPECT_EQ(drawings::LogCaptionText(*project, 1), ToCp866("А-5-2  412"));
  EXPECT_EQ(drawings::LogCaptionText(*project, 2), ToCp866("А-5-3 (А-5-2)  412"));
}

TEST_F(LogCaptionTest, CaptionIsCentredOnTheLog) {
  drawings::SheetScale() = 0.2f;
  drawings::DrawLogCaption(*project, 1);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_TRUE(list.lines.empty());
  // 2.4 high (0.6 of 4), 10 characters of 1.44 on a log 82.5 long.
  EXPECT_TRUE(TextIs(list.texts[0], ToCp866("А-5-2  412"), {34.05f, -1.2f}, {48.45f, -1.2f},
                     {34.05f, 1.2f}));
}

TEST_F(LogCaptionTest, CaptionLongerThanTheLogIsNarrowed) {
  drawings::SheetScale() = 0.2f;
  project->logs[1].length = 50;  // 10 long: "А-5-2  50" would be 12.96
  drawings::DrawLogCaption(*project, 1);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.texts.size(), 1u);
  const float th = 10.0f / 9.0f;
  EXPECT_TRUE(TextIs(list.texts[0], ToCp866("А-5-2  50"), {2, -th / 2}, {8, -th / 2}, {2, th / 2}));
}

// The free stretches between notches, opening cuts and dowel holes, each
// widened by the margin: the widest wins, the log's ends count.
TEST(LogFreeSpan, WidestStretchThatNothingTakes) {
  model::Log log;
  log.length = 500.0f;
  const auto cut = [](float position, float width) {
    model::Cut c;
    c.position = position;
    c.width = width;
    return c;
  };
  // Corner notches 20 wide at 10 and 490, an opening cut (width negative)
  // from 200 to 300 in the top, dowels at 100 and 150.
  log.nBottomCuts = 2;
  log.bottomCuts[1] = cut(10.0f, 20.0f);
  log.bottomCuts[2] = cut(490.0f, 20.0f);
  log.nTopCuts = 1;
  log.topCuts[1] = cut(250.0f, -100.0f);
  log.nDowelHoles = 2;
  log.dowelHoles[1] = 100.0f;
  log.dowelHoles[2] = 150.0f;
  drawings::LogSpan span = drawings::LogFreeSpan(log, 2.0f);
  EXPECT_FLOAT_EQ(span.from, 302.0f);
  EXPECT_FLOAT_EQ(span.to, 478.0f);
  // Without the opening the stretch between the dowels and the notch wins.
  log.nTopCuts = 0;
  span = drawings::LogFreeSpan(log, 2.0f);
  EXPECT_FLOAT_EQ(span.from, 152.0f);
  EXPECT_FLOAT_EQ(span.to, 478.0f);
  // A bare log is free from end to end.
  log.nBottomCuts = 0;
  log.nDowelHoles = 0;
  span = drawings::LogFreeSpan(log, 2.0f);
  EXPECT_FLOAT_EQ(span.from, 0.0f);
  EXPECT_FLOAT_EQ(span.to, 500.0f);
}

// On the development the caption sits in that stretch, clear of the dowel.
TEST_F(LogCaptionTest, DevelopmentCaptionSitsInTheFreeStretch) {
  drawings::SheetScale() = 0.2f;
  model::Log& log = project->logs[1];
  log.nDowelHoles = 1;
  log.dowelHoles[1] = 206.0f;  // the middle: the centred caption would cross it
  drawings::DrawLogCaptionInFreeSpan(*project, 1);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.texts.size(), 1u);
  // Free from 0 to 203.5 (the dowel less 2.5 cm, half a sheet unit) and from
  // 208.5 to 412.5: the later, wider one by a hair; centred at 310.5 cm, 62.1
  // sheet units, the full 2.4 high.
  const auto& t = list.texts[0];
  EXPECT_TRUE(TextIs(t, ToCp866("А-5-2  412"), {54.9f, -1.2f}, {69.3f, -1.2f}, {54.9f, 1.2f}));
  EXPECT_GT(t.p0.x, 206.0f * 0.2f);
}

}  // namespace
