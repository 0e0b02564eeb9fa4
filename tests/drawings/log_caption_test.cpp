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

}  // namespace
