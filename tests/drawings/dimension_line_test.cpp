// Dimension lines: geometry of line, extension lines and ticks, value texts,
// short dimensions, squeezed texts, notes and the radius kinds.
#include "drawings/dimension_line.h"

#include <gtest/gtest.h>

#include "sketch_fixture.h"

namespace {

using drawings::DimensionValueText;
using drawings::SheetPoint;
using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::CapturedList;
using kelmira::test_support::LineIs;
using kelmira::test_support::SketchTest;
using kelmira::test_support::TextIs;

constexpr int kLine = graphics::kLinePolyline;

class DimensionTest : public SketchTest {
 protected:
  // One dimension in a fresh list, read back.
  static CapturedList Draw(SheetPoint a, SheetPoint b, float s, float c, float offset,
                           float shift = 0.0f, float divisor = 1.0f, int kind = 0,
                           std::string_view suffix = "", int appendSuffix = 0,
                           std::string_view note = "") {
    graphics::BUF_CLEAR();
    drawings::DrawDimension(a, b, s, c, offset, shift, divisor, kind, suffix, appendSuffix, note);
    graphics::BUF_ENDLINE();
    return CaptureDisplayList();
  }
};

TEST_F(DimensionTest, ValueTexts) {
  struct Case {
    float value;
    int kind;
    const char* suffix;
    int appendSuffix;
    const char* text;
  };
  const Case cases[] = {
      {12.004f, 0, "", 0, "12"},   {12.26f, 0, "", 0, "12.3"},  {11.995f, 0, "", 0, "12"},
      {11.98f, 0, "", 0, "12.0"},  {5.5f, 0, "", 0, "5.5"},     {0.004f, 0, "", 0, "0"},
      {0.4f, 0, "", 0, "0.4"},     {1234.0f, 0, "", 0, "1234"}, {12.0f, 1, "", 0, "@12"},
      {12.0f, 2, "", 0, "M12"},    {12.0f, 3, "", 0, "R12"},    {2.5f, 4, "", 0, "R2.5"},
      {12.0f, 0, "mm", 1, "12mm"}, {12.0f, 0, "mm", 0, "12"},   {12.0f, 0, "mm", 2, "12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DimensionValueText(c.value, c.kind, c.suffix, c.appendSuffix), c.text)
        << c.value << " kind " << c.kind;
  }
}

TEST_F(DimensionTest, ShortDimensionRunsOutPastBothEnds) {
  const CapturedList list = Draw({0, 0}, {7, 0}, 0, 1, 10);
  ASSERT_EQ(list.lines.size(), 5u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{-8, 10}, {15, 10}}));  // 8 before A, 8 past B
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{0, 0}, {0, 12}}));     // 2 past the line
  EXPECT_TRUE(LineIs(list.lines[2], kLine, {{7, 0}, {7, 12}}));
  EXPECT_TRUE(LineIs(list.lines[3], kLine, {{0.7f, 10.7f}, {-0.7f, 9.3f}}));  // ticks w/5
  EXPECT_TRUE(LineIs(list.lines[4], kLine, {{7.7f, 10.7f}, {6.3f, 9.3f}}));
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_TRUE(TextIs(list.texts[0], "7", {1.75f, 11.4f}, {5.25f, 11.4f}, {1.75f, 16.4f}));
}

TEST_F(DimensionTest, LongDimensionStopsAtItsEnds) {
  const CapturedList list = Draw({0, 0}, {30, 0}, 0, 1, -5);
  ASSERT_EQ(list.lines.size(), 5u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, -5}, {30, -5}}));
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{0, 0}, {0, -7}}));  // overshoot follows the side
  EXPECT_TRUE(LineIs(list.lines[2], kLine, {{30, 0}, {30, -7}}));
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_TRUE(TextIs(list.texts[0], "30", {11.5f, -3.6f}, {18.5f, -3.6f}, {11.5f, 1.4f}));
}

TEST_F(DimensionTest, ReversedPointsGiveTheSameDimension) {
  const CapturedList forward = Draw({0, 0}, {7, 0}, 0, 1, 10, 0, 1, 0, "", 0, "n");
  const CapturedList reversed = Draw({7, 0}, {0, 0}, 0, 1, 10, 0, 1, 0, "", 0, "n");
  ASSERT_EQ(forward.lines.size(), reversed.lines.size());
  for (std::size_t k = 0; k < forward.lines.size(); ++k) {
    std::vector<kelmira::test_support::XY> points;
    for (const graphics::Point3& p : forward.lines[k].points) points.push_back({p.x, p.y});
    EXPECT_TRUE(LineIs(reversed.lines[k], forward.lines[k].type, points)) << "line " << k;
  }
  ASSERT_EQ(forward.texts.size(), 2u);
  ASSERT_EQ(reversed.texts.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const auto& f = forward.texts[k];
    EXPECT_TRUE(
        TextIs(reversed.texts[k], f.text, {f.p0.x, f.p0.y}, {f.p1.x, f.p1.y}, {f.p2.x, f.p2.y}));
  }
}

TEST_F(DimensionTest, EndsAtDifferentHeightsShareOneDimensionLine) {
  // B lies 10 above A: the line is `offset` from A, the extension line of B
  // runs down to it.
  const CapturedList list = Draw({0, 0}, {30, 10}, 0, 1, 5);
  ASSERT_EQ(list.lines.size(), 5u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 5}, {30, 5}}));
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{0, 0}, {0, 7}}));
  EXPECT_TRUE(LineIs(list.lines[2], kLine, {{30, 10}, {30, 3}}));
  EXPECT_TRUE(LineIs(list.lines[4], kLine, {{30.7f, 5.7f}, {29.3f, 4.3f}}));

  // Given the other way round the offset is taken from the first point given.
  const CapturedList reversed = Draw({30, 10}, {0, 0}, 0, 1, 5);
  ASSERT_EQ(reversed.lines.size(), 5u) << reversed;
  EXPECT_TRUE(LineIs(reversed.lines[0], kLine, {{0, 15}, {30, 15}}));
  EXPECT_TRUE(LineIs(reversed.lines[1], kLine, {{0, 0}, {0, 17}}));
  EXPECT_TRUE(LineIs(reversed.lines[2], kLine, {{30, 10}, {30, 17}}));
}

TEST_F(DimensionTest, VerticalDimensionHasItsLineOnTheLeft) {
  const CapturedList list = Draw({0, 0}, {0, 20}, 1, 0, 6);
  ASSERT_EQ(list.lines.size(), 5u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{-6, 0}, {-6, 20}}));
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{0, 0}, {-8, 0}}));
  EXPECT_TRUE(LineIs(list.lines[2], kLine, {{0, 20}, {-8, 20}}));
  EXPECT_TRUE(LineIs(list.lines[3], kLine, {{-6.7f, 0.7f}, {-5.3f, -0.7f}}));
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_TRUE(TextIs(list.texts[0], "20", {-7.4f, 6.5f}, {-7.4f, 13.5f}, {-12.4f, 6.5f}));
}

TEST_F(DimensionTest, ValuesAreDividedBackToModelUnits) {
  drawings::DimTextHeight() = 2.0f;
  struct Case {
    float length;
    float divisor;
    const char* text;
  };
  const Case cases[] = {
      {2.4f, 0.2f, "12"},
      {12.004f, 1.0f, "12"},
      {12.26f, 1.0f, "12.3"},
      {7.0f, 0.0f, "7"},
  };
  for (const Case& c : cases) {
    const CapturedList list = Draw({0, 0}, {c.length, 0}, 0, 1, 4, 0, c.divisor);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, c.text) << c.length << " / " << c.divisor;
  }
}

TEST_F(DimensionTest, ShiftedTextWidensTheLine) {
  // Text "20" is 7 wide; moved 15 right it ends at 10 + 15 + 7 = 32.
  CapturedList list = Draw({0, 0}, {20, 0}, 0, 1, 3, 15);
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 3}, {32, 3}}));
  EXPECT_TRUE(TextIs(list.texts[0], "20", {21.5f, 4.4f}, {28.5f, 4.4f}, {21.5f, 9.4f}));
  // Moved 30 left it starts at 10 − 30 = −20.
  list = Draw({0, 0}, {20, 0}, 0, 1, 3, -30);
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{-20, 3}, {20, 3}}));
  EXPECT_TRUE(TextIs(list.texts[0], "20", {-23.5f, 4.4f}, {-16.5f, 4.4f}, {-23.5f, 9.4f}));
  // Wider than the run-out of a short dimension: the line still runs out 8
  // before A and reaches the end of the text.
  list = Draw({0, 0}, {4, 0}, 0, 1, 3, 5, 0.5f);  // text "8" from 7 to 10.5
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{-8, 3}, {12, 3}}));
  list = Draw({0, 0}, {4, 0}, 0, 1, 3, 12, 0.5f);  // from 14 to 17.5
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{-8, 3}, {17.5f, 3}}));
}

TEST_F(DimensionTest, TextWiderThanTheDimensionIsSqueezedIntoIt) {
  // "2" would be 3.5 wide: it gets the dimension's 2 units and moves 0.1 right.
  CapturedList list = Draw({0, 0}, {2, 0}, 0, 1, 4, 0, 1, 0, "", 0, "ab");
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{-8, 4}, {10, 4}}));
  ASSERT_EQ(list.texts.size(), 2u) << list;
  EXPECT_TRUE(TextIs(list.texts[0], "2", {0.1f, 5.4f}, {2.1f, 5.4f}, {0.1f, 10.4f}));
  // The note takes the squeezed character width and the moved start.
  EXPECT_TRUE(TextIs(list.texts[1], "ab", {0.1f, 0.6f}, {4.1f, 0.6f}, {0.1f, 5.6f}));

  // Two characters in 5 units: 2.5 each.
  list = Draw({0, 0}, {5, 0}, 0, 1, 4, 0, 0.1f);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_TRUE(TextIs(list.texts[0], "50", {0.1f, 5.4f}, {5.1f, 5.4f}, {0.1f, 10.4f}));

  // A shifted text keeps its size.
  list = Draw({0, 0}, {2, 0}, 0, 1, 4, 3);
  EXPECT_TRUE(TextIs(list.texts[0], "2", {2.25f, 5.4f}, {5.75f, 5.4f}, {2.25f, 10.4f}));
}

TEST_F(DimensionTest, NoteBelowTheLineAndBlankNotesDrawNothing) {
  CapturedList list = Draw({0, 0}, {30, 0}, 0, 1, 5, 0, 1, 0, "", 0, "note");
  ASSERT_EQ(list.texts.size(), 2u);
  EXPECT_TRUE(TextIs(list.texts[1], "note", {0, 0.1f}, {14, 0.1f}, {0, 5.1f}));
  for (std::string_view blank : {"", " ", "   "}) {
    list = Draw({0, 0}, {30, 0}, 0, 1, 5, 0, 1, 0, " ", 0, blank);
    EXPECT_EQ(list.texts.size(), 1u) << "note \"" << blank << "\"";
  }
}

TEST_F(DimensionTest, RadiusHasNoExtensionLinesAndOneTickAtTheArcEnd) {
  // From the centre to a point 5 higher: the line runs through the centre.
  CapturedList list = Draw({0, 0}, {20, 5}, 0, 1, 7, 0, 1, drawings::kDimensionRadius);
  ASSERT_EQ(list.lines.size(), 2u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 0}, {20.5f, 0}}));  // "R20" is 10.5 wide
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{20.7f, 0.7f}, {19.3f, -0.7f}}));
  EXPECT_TRUE(TextIs(list.texts[0], "R20", {4.75f, 1.4f}, {15.25f, 1.4f}, {4.75f, 6.4f}));

  // Given from the arc point: the line runs through it, the tick sits at the
  // other end.
  list = Draw({20, 5}, {0, 0}, 0, 1, 7, 0, 1, drawings::kDimensionRadius);
  ASSERT_EQ(list.lines.size(), 2u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 5}, {20.5f, 5}}));
  EXPECT_TRUE(LineIs(list.lines[1], kLine, {{0.7f, 5.7f}, {-0.7f, 4.3f}}));

  // Short radii: kind 3 does not run out, kind 4 does.
  list = Draw({0, 0}, {6, 0}, 0, 1, 0, 0, 1, drawings::kDimensionRadius);
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 0}, {10, 0}}));
  list = Draw({0, 0}, {6, 0}, 0, 1, 0, 0, 1, drawings::kDimensionRadiusRunOut);
  ASSERT_EQ(list.lines.size(), 2u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{-8, 0}, {14, 0}}));
}

TEST_F(DimensionTest, BlockIsAListOfItsOwn) {
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(kLine);
  graphics::BUF_POINT(100, 100, 0);
  graphics::BUF_POINT(200, 100, 0);
  graphics::BUF_ENDLINE();
  drawings::DrawDimensionBlock({0, 0}, {30, 0}, 0, 1, 5, 0, 1, 0, "", 0, "");
  const CapturedList list = CaptureDisplayList();
  ASSERT_EQ(list.lines.size(), 5u) << list;
  EXPECT_TRUE(LineIs(list.lines[0], kLine, {{0, 5}, {30, 5}}));
  EXPECT_EQ(list.texts.size(), 1u);
}

}  // namespace
