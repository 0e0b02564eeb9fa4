// Dowel and cut dimension chains: marks collected from both sides, sorted and
// merged, the chain's values and text shifts, depth dimensions of opening
// cuts, and a log whose every cut is an opening cut.
#include "drawings/mark_chains.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/program_reset.h"
#include "drawings/dimension_line.h"
#include "sketch_fixture.h"

namespace {

using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::CapturedList;
using kelmira::test_support::LineIs;
using kelmira::test_support::SketchTest;
using kelmira::test_support::TextIs;

constexpr int kLine = graphics::kLinePolyline;
constexpr bool kTop = true;
constexpr bool kBottom = false;
// Lines of one dimension: its line, two extension lines and two ticks.
constexpr std::size_t kLinesPerDimension = 5;

using MarkChainTest = SketchTest;

std::vector<float> Marks(const drawings::CutMarks& marks) {
  return {marks.positions.begin(), marks.positions.begin() + marks.count};
}

TEST_F(MarkChainTest, MarksAreSortedAndSharedEdgesCountOnce) {
  model::Log& log = OneLog(300, 20);
  AddCut(log, kBottom, 70, -20, 8, model::kCutOpening);  // edges 60, 80
  AddCut(log, kBottom, 50, -20, 8, model::kCutOpening);  // edges 40, 60: 60 is shared
  AddCut(log, kTop, 30, 14, 5, model::kCutNotch);        // its centre
  AddCut(log, kTop, 200, 0, 5, model::kCutOpening);      // no width: one mark
  AddCut(log, kTop, 80, 14, 5, model::kCutNotch);        // same as an opening edge
  EXPECT_EQ(Marks(drawings::CollectCutMarks(log)), (std::vector<float>{30, 40, 60, 80, 200}));
}

TEST_F(MarkChainTest, CutChainMeasuresFromMarkToMarkWithDepthsOfOpeningCuts) {
  drawings::SheetScale() = 0.2f;
  drawings::DimTextHeight() = 5.0f;
  model::Log& log = OneLog(300, 20);
  AddCut(log, kBottom, 150, -60, 8, model::kCutOpening);  // edges 120, 180
  AddCut(log, kTop, 20, 20, 5, model::kCutNotch);
  AddCut(log, kTop, 50, 20, 5, model::kCutNotch);
  AddCut(log, kTop, 280, 20, 5, model::kCutNotch);
  drawings::DrawCutChain(log, -13);
  EXPECT_EQ(drawings::DimTextHeight(), 2.0f);

  const CapturedList list = CaptureDisplayList();
  // Five chain dimensions (the log end is no mark) and one depth dimension.
  ASSERT_EQ(list.lines.size(), 6 * kLinesPerDimension) << list;
  ASSERT_EQ(list.texts.size(), 6u) << list;
  const float marks[] = {0, 4, 10, 24, 36, 56};  // scaled
  const char* values[] = {"20", "30", "70", "60", "100"};
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(testing::Message() << "dimension " << k + 1);
    const std::size_t first = k * kLinesPerDimension;
    EXPECT_TRUE(LineIs(list.lines[first + 1], kLine, {{marks[k], 0}, {marks[k], -15}}));
    EXPECT_TRUE(LineIs(list.lines[first + 2], kLine, {{marks[k + 1], 0}, {marks[k + 1], -15}}));
    EXPECT_EQ(list.texts[k].text, values[k]);
  }
  // The first value and any value within 12 of the log start move 6 left.
  const float textY = -13 + 2 * 0.28f;
  EXPECT_NEAR(list.texts[0].p0.x, 2 - 6 - 1.4f, 1e-4);
  EXPECT_NEAR(list.texts[1].p0.x, 7 - 6 - 1.4f, 1e-4);
  EXPECT_NEAR(list.texts[2].p0.x, 17 - 1.4f, 1e-4);
  EXPECT_NEAR(list.texts[2].p0.y, textY, 1e-4);

  // Depth of the opening cut at its far edge (x 36), from the bottom face up.
  const std::size_t depth = 5 * kLinesPerDimension;
  EXPECT_TRUE(LineIs(list.lines[depth + 1], kLine, {{36, -2}, {31, -2}}));
  EXPECT_TRUE(LineIs(list.lines[depth + 2], kLine, {{36, -0.4f}, {31, -0.4f}}));
  EXPECT_EQ(list.texts[5].text, "8");
}

TEST_F(MarkChainTest, TopOpeningCutDepthIsMeasuredDownFromTheTopFace) {
  model::Log& log = OneLog(300, 20);
  AddCut(log, kTop, 100, -40, 6, model::kCutOpening);  // edges 80, 120, floor at 4
  drawings::DrawCutChain(log, -13);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 3 * kLinesPerDimension) << list;
  const std::size_t depth = 2 * kLinesPerDimension;
  EXPECT_TRUE(LineIs(list.lines[depth + 1], kLine, {{120, 4}, {115, 4}}));
  EXPECT_TRUE(LineIs(list.lines[depth + 2], kLine, {{120, 10}, {115, 10}}));
  // Value text moved up by half the span and half a text height: centred at
  // 4 + 3 + 3 + 1 − 1.4 / 2 = 10.3 along the line.
  ASSERT_EQ(list.texts.size(), 3u);
  EXPECT_TRUE(TextIs(list.texts[2], "6", {116.44f, 10.3f}, {116.44f, 11.7f}, {114.44f, 10.3f}));
}

TEST_F(MarkChainTest, EveryCutAnOpeningCutGivesAllOf128Marks) {
  model::Log& log = OneLog(400, 20);
  for (int k = 1; k <= model::kMaxCuts; ++k) {
    AddCut(log, kBottom, 10.0f * k, -2, 4, model::kCutOpening);      // 10k ± 1
    AddCut(log, kTop, 10.0f * k + 5.0f, -2, 4, model::kCutOpening);  // 10k + 5 ± 1
  }
  const drawings::CutMarks marks = drawings::CollectCutMarks(log);
  ASSERT_EQ(marks.count, 128);
  EXPECT_EQ(marks.positions[0], 9.0f);
  EXPECT_EQ(marks.positions[127], 326.0f);
  EXPECT_TRUE(std::is_sorted(marks.positions.begin(), marks.positions.end()));

  // The drawn chain needs the list's overflow files: draw it in a folder of
  // its own.
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kelmira_chain_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  drawings::DrawCutChain(log, -13);
  const CapturedList list = CaptureDisplayList();
  graphics::ResetDisplayList();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);

  // 128 chain dimensions and 64 depth dimensions; the last chain dimension
  // ends at the last mark.
  ASSERT_EQ(list.lines.size(), (128 + 64) * kLinesPerDimension);
  const std::size_t last = 127 * kLinesPerDimension;
  EXPECT_TRUE(LineIs(list.lines[last + 1], kLine, {{324, 0}, {324, -15}}));
  EXPECT_TRUE(LineIs(list.lines[last + 2], kLine, {{326, 0}, {326, -15}}));
}

TEST_F(MarkChainTest, DowelChainMeasuresEachHoleFromThePreviousOne) {
  drawings::SheetScale() = 0.2f;
  model::Log& log = OneLog(300, 20);
  log.nDowelHoles = 3;
  log.dowelHoles[1] = 80;
  log.dowelHoles[2] = 30;  // holes are taken in list order
  log.dowelHoles[3] = 250;
  drawings::DrawDowelChain(log);
  EXPECT_EQ(drawings::DimTextHeight(), 2.0f);
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 3 * kLinesPerDimension) << list;
  ASSERT_EQ(list.texts.size(), 3u) << list;
  EXPECT_EQ(list.texts[0].text, "80");
  EXPECT_EQ(list.texts[1].text, "50");
  EXPECT_EQ(list.texts[2].text, "220");
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 4}, {16, 4}}));
  EXPECT_TRUE(LineIs(list.lines[5], kLine, {{-2, 4}, {24, 4}}));  // 6 … 16 is short
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{0, 0}, {0, 6}}));
  EXPECT_TRUE(LineIs(list.lines[2], kLine, {{16, 0}, {16, 6}}));
  EXPECT_TRUE(LineIs(list.lines[11], kLine, {{6, 0}, {6, 6}}));
  EXPECT_TRUE(LineIs(list.lines[12], kLine, {{50, 0}, {50, 6}}));
}

TEST_F(MarkChainTest, LogWithoutMarksGivesAnEmptyList) {
  model::Log& log = OneLog(300, 20);
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(kLine);
  graphics::BUF_POINT(1, 1, 0);
  graphics::BUF_POINT(2, 2, 0);
  graphics::BUF_ENDLINE();
  drawings::DrawCutChain(log, -6);
  EXPECT_TRUE(CaptureDisplayList().lines.empty());
  drawings::DrawDowelChain(log);
  const CapturedList list = CaptureDisplayList();
  EXPECT_TRUE(list.lines.empty());
  EXPECT_TRUE(list.texts.empty());
}

// The chains' text height is the sheets' state: after the program's reset
// (as between two tests) a dimension has the start height again.
TEST_F(MarkChainTest, ProgramResetPutsTheDimensionTextHeightBack) {
  model::Log& log = OneLog(300, 20);
  log.nDowelHoles = 1;
  log.dowelHoles[1] = 80;
  drawings::DrawDowelChain(log);
  app::ResetProgramState();
  graphics::BUF_CLEAR();
  drawings::DrawDimension({0, 0}, {100, 0}, 0, 1, 10, 0, 1, 0, "", 0, "");
  graphics::BUF_ENDLINE();
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.texts.size(), 1u) << list;
  const graphics::Point3& origin = list.texts[0].p0;
  const graphics::Point3& top = list.texts[0].p2;
  EXPECT_NEAR(std::hypot(top.x - origin.x, top.y - origin.y), drawings::kDefaultDimTextHeight,
              1e-4f);
}

}  // namespace
