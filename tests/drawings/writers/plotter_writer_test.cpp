// The plotter writer: extents in the first line, the pen selection before
// every pen-up, the picture's lowest-left corner at the plotter origin, the
// empty picture, and the pen thickness dialog's device colour.
#include "drawings/writers/plotter_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/device_output.h"
#include "tests/drawings/writers/writer_fixture.h"

namespace {

using graphics::kLinePolyline;
using kelmira::test_support::TestList;
using kelmira::test_support::WriterTest;

struct PlotterCommand {
  std::string name;  // SP, PU or PD
  long long x = 0;
  long long y = 0;
  int pen = 0;
};

// The commands between the first and the last line.
std::vector<PlotterCommand> Commands(const std::vector<std::string>& lines) {
  std::vector<PlotterCommand> commands;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& l = lines[i];
    PlotterCommand c;
    c.name = l.substr(0, 2);
    if (c.name == "SP") {
      EXPECT_EQ(std::sscanf(l.c_str(), "SP%d;", &c.pen), 1) << l;
    } else {
      EXPECT_TRUE(c.name == "PU" || c.name == "PD") << l;
      EXPECT_EQ(l.substr(2, 1), " ") << l;
      EXPECT_EQ(std::sscanf(l.c_str() + 3, "%lld,%lld;", &c.x, &c.y), 2) << l;
      EXPECT_EQ(l.back(), ';') << l;
    }
    commands.push_back(c);
  }
  return commands;
}

TEST(PlotterUnits, TruncatedTowardsZero) {
  EXPECT_EQ(drawings::PlotterUnits(100.0, 1.0), 4019);
  EXPECT_EQ(drawings::PlotterUnits(50.0, 1.0), 2009);
  EXPECT_EQ(drawings::PlotterUnits(-50.0, 1.0), -2009);
  EXPECT_EQ(drawings::PlotterUnits(0.02488, 2.0), 2);
  EXPECT_EQ(drawings::PlotterUnits(1e30, 1.0), 2147483647);
}

TEST_F(WriterTest, PlotterFileOfAnEmptyPictureUsesTheDefaultExtents) {
  EXPECT_EQ(Write(drawings::WritePlotterFile),
            "IN;IW0,0,16881,12057;IP0,0,16881,12057;SP1;\r\nPU0,0;SP0;\r\n");
}

// The extents 0..100 × 0..50 give 4019 × 2009; three polylines of colour 12,
// plotted solid and seven strokes thick (the dialog's device colour 15),
// select pen 12 before each of their 21 pen-ups; the lowest-left point of the
// picture plots at (0, 0).
TEST_F(WriterTest, PlotterFileSelectsThePenBeforeEveryPenUp) {
  picture = {TestList{12,
                      {{kLinePolyline, {{0, 0, 0}, {100, 0, 0}}},
                       {kLinePolyline, {{0, 50, 0}, {100, 50, 0}}},
                       {kLinePolyline, {{50, 0, 0}, {50, 50, 0}}}},
                      {}}};
  const std::vector<std::string> lines = Lines(Write(drawings::WritePlotterFile));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "IN;IW0,0,4019,2009;IP0,0,4019,2009;SP1;");
  EXPECT_EQ(lines.back(), "PU0,0;SP0;");
  const std::vector<PlotterCommand> commands = Commands(lines);
  int penUps = 0;
  long long minX = 1 << 30, minY = 1 << 30;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const PlotterCommand& c = commands[i];
    if (c.name == "SP") {
      EXPECT_EQ(c.pen, 12);
      ASSERT_LT(i + 1, commands.size());
      EXPECT_EQ(commands[i + 1].name, "PU") << "a selection not followed by its pen-up";
    }
    if (c.name == "PU") {
      ++penUps;
      ASSERT_GT(i, 0u);
      EXPECT_EQ(commands[i - 1].name, "SP") << "pen-up " << penUps << " without its selection";
    }
    if (c.name != "SP") {
      minX = std::min(minX, c.x);
      minY = std::min(minY, c.y);
    }
  }
  EXPECT_EQ(penUps, 21);
  // The lowest line's outer stroke lies 0.75 below the extents: truncated
  // towards zero, -30.1 plotter units.
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(minY, -30);
  EXPECT_EQ(graphics::DevicePlot, graphics::KernelDevicePlot);
}

// With no thickness the lowest-left corner of the picture is exactly (0, 0),
// and a colour below 8 is plotted solid all the same.
// The second list of a group, drawn in the colour set for the first, keeps
// that colour as its pen.
TEST_F(WriterTest, PlotterFileStartsAtTheLowestLeftPoint) {
  graphics::TheDrawingSettings().PenThickness[15] = 0;
  picture = {TestList{3, {{kLinePolyline, {{-20, 30, 0}, {80, 130, 0}}}}, {}},
             TestList{-1, {{kLinePolyline, {{80, 30, 0}, {-20, 130, 0}}}}, {}}};
  const std::vector<std::string> lines = Lines(Write(drawings::WritePlotterFile));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "IN;IW0,0,4019,4019;IP0,0,4019,4019;SP1;");
  EXPECT_EQ(lines[1], "SP3;");
  EXPECT_EQ(lines[2], "PU 0,0;");
  EXPECT_EQ(lines[3], "PD 4019,4019;");
  EXPECT_EQ(lines[4], "SP3;");
  EXPECT_EQ(lines[5], "PU 4019,0;");
  EXPECT_EQ(lines[6], "PD 0,4019;");
  EXPECT_EQ(lines[7], "PU0,0;SP0;");
}

}  // namespace
