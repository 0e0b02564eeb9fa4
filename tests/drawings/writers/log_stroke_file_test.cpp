// The file menu's log stroke file: every log's sketch as strokes with the
// device colour in force, whatever the current picture.
#include "drawings/writers/log_stroke_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/device_output.h"
#include "graphics/view_hooks.h"
#include "tests/drawings/writers/writer_fixture.h"

namespace {

using kelmira::test_support::WriterTest;

void PictureMustNotBeDrawn() { ADD_FAILURE() << "the log stroke file drew the picture"; }

TEST_F(WriterTest, LogStrokeFileHoldsEveryLogWithTheDeviceColour) {
  const int logs = Project().nLogs;
  ASSERT_GT(logs, 1);
  graphics::WID_RIS = PictureMustNotBeDrawn;
  for (const int colour : {15, 11}) {
    graphics::TheDrawingSettings().deviceColour = colour;
    const std::vector<std::string> lines = Lines(Write(drawings::WriteLogStrokeFile));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "  X  Y   PenNo");
    EXPECT_EQ(lines.back(), "  0  0  -1");
    int moves = 0;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      float x = 0, y = 0;
      int pen = -1;
      char rest = 0;
      ASSERT_EQ(std::sscanf(lines[i].c_str(), "%f %f %d%c", &x, &y, &pen, &rest), 3) << lines[i];
      EXPECT_TRUE(pen == colour || pen == 0) << lines[i];
      moves += pen == colour;
    }
    // Each log's outline is at least one line, thick pens draw it again.
    EXPECT_GE(moves, logs);
  }
  EXPECT_EQ(graphics::StrokeFile(), nullptr);
}

// The file follows the log table: with only its first log it is that log's
// strokes, the start of the whole file.
TEST_F(WriterTest, LogStrokeFileChangesWithTheLogTable) {
  const std::string all = Write(drawings::WriteLogStrokeFile, "", "all.UGF");
  Project().nLogs = 1;
  const std::string one = Write(drawings::WriteLogStrokeFile, "", "one.UGF");
  EXPECT_LT(one.size(), all.size());
  // The first log's strokes open both files.
  const std::size_t end = one.rfind("  0  0  -1\r\n");
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(all.substr(0, end), one.substr(0, end));
}

}  // namespace
