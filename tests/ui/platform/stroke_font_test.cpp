// The stroke font store: loading rules of the glyph table and the coverage and
// bounds of the built-in glyphs.
#include "ui/platform/stroke_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/platform/builtin_glyphs.h"
#include "ui/platform/stroke_font_output.h"

namespace platform {
namespace {

struct Point {
  int x;
  int y;
  int pen;
  bool operator==(const Point&) const = default;
};

std::vector<Point> PointsOf(int slot, int code) {
  std::vector<Point> points;
  for (const FontPoint& p : GlyphPoints(GlyphOf(slot, static_cast<unsigned char>(code)))) {
    points.push_back({p.x, p.y, p.pen});
  }
  return points;
}

bool IsRequiredCode(int code) {
  return (code >= 32 && code <= 122) || code == 124 || (code >= 128 && code <= 241);
}

class StrokeFontTest : public ::testing::Test {
 protected:
  void SetUp() override { InitStrokeFont(); }
  void TearDown() override { InitStrokeFont(); }
};

constexpr int M = kPenMove;
constexpr int D = kPenDraw;

TEST_F(StrokeFontTest, ExampleGlyphsDecodeExactlyInBothSlots) {
  const struct {
    int code;
    std::vector<Point> points;
  } cases[] = {
      {'A', {{10, 0, M}, {40, 70, D}, {50, 0, D}, {20, 20, M}, {50, 20, D}}},
      {'|', {{30, 70, M}, {30, 0, D}}},
      {'.', {{30, 0, M}, {30, 10, D}, {40, 10, D}, {40, 0, D}, {30, 0, D}}},
  };
  for (const auto& c : cases) {
    for (int slot : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " slot " << slot);
      EXPECT_EQ(PointsOf(slot, c.code), c.points);
      EXPECT_EQ(GlyphOf(slot, static_cast<unsigned char>(c.code)).width, 70);
    }
  }
}

TEST_F(StrokeFontTest, EveryRequiredCodeHasAGlyphAndNoOtherCodeHasOne) {
  int defined = 0;
  for (int code = 0; code < kFontCodes; ++code) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    const FontGlyph& glyph = GlyphOf(0, static_cast<unsigned char>(code));
    if (IsRequiredCode(code)) {
      ++defined;
      EXPECT_EQ(glyph.width, 70);
      // The blank advances without strokes; every other glyph draws something.
      if (code == ' ') {
        EXPECT_EQ(glyph.pointCount, 0);
      } else {
        EXPECT_GE(glyph.pointCount, 2);
      }
    } else {
      EXPECT_EQ(glyph.width, 0);
      EXPECT_EQ(glyph.pointCount, 0);
    }
  }
  EXPECT_EQ(defined, 206);
}

// A glyph that began with a draw would join it to the previous character; a
// point outside the cell would run into the neighbours or the line above.
TEST_F(StrokeFontTest, GlyphsStartWithAMoveAndStayInsideTheCell) {
  for (int code = 0; code < kFontCodes; ++code) {
    const std::vector<Point> points = PointsOf(0, code);
    if (points.empty()) continue;
    SCOPED_TRACE(testing::Message() << "code " << code);
    EXPECT_EQ(points.front().pen, kPenMove);
    EXPECT_EQ(points.back().pen, kPenDraw);
    for (const Point& p : points) {
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x, 70);
      EXPECT_GE(p.y, -20);
      EXPECT_LE(p.y, 90);
    }
  }
}

// The Cyrillic and Greek blocks are laid out by code; a shifted block would
// put a wrong letter at every code. Letters that share their shape with a
// Latin one pin each block down.
TEST_F(StrokeFontTest, LookAlikeLettersShareTheLatinShape) {
  const struct {
    int code;
    char latin;
  } pairs[] = {
      {128, 'A'}, {130, 'B'}, {133, 'E'}, {138, 'K'}, {140, 'M'}, {141, 'H'}, {142, 'O'},
      {144, 'P'}, {145, 'C'}, {146, 'T'}, {149, 'X'}, {160, 'a'}, {165, 'e'}, {174, 'o'},
      {224, 'p'}, {225, 'c'}, {227, 'y'}, {229, 'x'}, {176, 'A'}, {177, 'B'}, {180, 'E'},
      {181, 'Z'}, {182, 'H'}, {184, 'I'}, {185, 'K'}, {187, 'M'}, {188, 'N'}, {190, 'O'},
      {192, 'P'}, {194, 'T'}, {195, 'Y'}, {197, 'X'}, {214, 'o'},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(testing::Message() << "code " << pair.code << " like " << pair.latin);
    EXPECT_EQ(PointsOf(0, pair.code), PointsOf(0, pair.latin));
  }
  // Ё and ё are Е and е with two dots over them.
  const std::vector<Point> yo = PointsOf(0, 240);
  const std::vector<Point> ye = PointsOf(0, 133);
  ASSERT_GT(yo.size(), ye.size());
  EXPECT_EQ(std::vector<Point>(yo.begin(), yo.begin() + static_cast<long>(ye.size())), ye);
  const std::vector<Point> smallYo = PointsOf(0, 241);
  const std::vector<Point> smallYe = PointsOf(0, 165);
  ASSERT_GT(smallYo.size(), smallYe.size());
  EXPECT_EQ(
      std::vector<Point>(smallYo.begin(), smallYo.begin() + static_cast<long>(smallYe.size())),
      smallYe);
  // Greek small letters have shapes of their own, not the Latin letter typed
  // for them (α is typed as "a").
  EXPECT_NE(PointsOf(0, 200), PointsOf(0, 'a'));
  EXPECT_NE(PointsOf(0, 201), PointsOf(0, 'b'));
}

TEST_F(StrokeFontTest, BuiltinTableIsWithinItsSizeAndEndsWithTheEndMark) {
  const auto table = BuiltinGlyphs();
  EXPECT_LE(table.size(), 3479u);
  ASSERT_GE(table.size(), 2u);
  EXPECT_EQ(table.size() % 2, 0u);
  EXPECT_EQ(table[table.size() - 2], 255);
  EXPECT_LE(TheFontState().pointsUsed, kFontPointCapacity);
}

TEST_F(StrokeFontTest, InitialisationInstallsTheScreenOutputAndTextMode0) {
  TheFontState().textMode = 2;
  TheFontState().textStrokeOut = NoStrokeOut;
  InitStrokeFont();
  EXPECT_EQ(TheFontState().textStrokeOut, &ScreenStrokeOut);
  EXPECT_EQ(TheFontState().textMode, 0);
  for (int code = 0; code < kFontCodes; ++code) {
    const FontGlyph& a = TheFontState().slots[0][code];
    const FontGlyph& b = TheFontState().slots[1][code];
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.pointCount, b.pointCount);
    EXPECT_EQ(a.firstPoint, b.firstPoint);
  }
}

TEST_F(StrokeFontTest, ReleaseEmptiesTheFontAndSilencesTheOutput) {
  ReleaseStrokeFont();
  EXPECT_EQ(TheFontState().textStrokeOut, &NoStrokeOut);
  EXPECT_EQ(GlyphOf(0, 'A').pointCount, 0);
  EXPECT_EQ(TheFontState().pointsUsed, 0);
}

TEST_F(StrokeFontTest, LoaderReadsMovesDrawsAndSignedYAndKeepsTheFirstDefinition) {
  const std::vector<std::uint8_t> table = {
      5,   7,                        // before any glyph: skipped
      'B', 255, 246, 236, 60,  90,   // B: move (10, -20), draw (60, 90)
      ' ', 255,                      // blank without points
      'C', 255, 128, 0,   127, 127,  // C: move at the largest x, draw
      'B', 255, 226, 5,   40,  5,    // B again: ignored
      ' ', 255, 226, 0,   40,  0,    // the blank had no points: this one counts
      255, 0,                        // end of the table
      'D', 255, 226, 0,   40,  0,    // after the end: not read
  };
  LoadStrokeFont(table);
  EXPECT_EQ(PointsOf(0, 'B'), (std::vector<Point>{{10, -20, M}, {60, 90, D}}));
  EXPECT_EQ(PointsOf(0, 'C'), (std::vector<Point>{{127, 0, M}, {127, 127, D}}));
  EXPECT_EQ(PointsOf(0, ' '), (std::vector<Point>{{30, 0, M}, {40, 0, D}}));
  EXPECT_EQ(GlyphOf(0, 'D').width, 0);
  EXPECT_EQ(GlyphOf(0, 'D').pointCount, 0);
  EXPECT_EQ(PointsOf(1, 'B'), PointsOf(0, 'B'));
  EXPECT_EQ(TheFontState().pointsUsed, 6);
}

TEST_F(StrokeFontTest, LoaderDropsPointsBeyondTheGlyphAndStoreCapacities) {
  // 30 glyphs of 300 points each: every glyph keeps 255 points until the
  // store's 7001 are used up; the glyph that overflows keeps what fitted.
  std::vector<std::uint8_t> table;
  for (int code = 1; code <= 30; ++code) {
    table.push_back(static_cast<std::uint8_t>(code));
    table.push_back(255);
    for (int i = 0; i < 300; ++i) {
      table.push_back(static_cast<std::uint8_t>(i % 100));
      table.push_back(static_cast<std::uint8_t>(code));
    }
  }
  table.push_back(255);
  table.push_back(255);
  LoadStrokeFont(table);
  EXPECT_EQ(TheFontState().pointsUsed, kFontPointCapacity);
  EXPECT_EQ(GlyphOf(0, 1).pointCount, 255);
  EXPECT_EQ(GlyphOf(0, 27).pointCount, 255);  // 27 · 255 = 6885 points
  EXPECT_EQ(GlyphOf(0, 28).pointCount, 7001 - 6885);
  EXPECT_EQ(GlyphOf(0, 29).pointCount, 0);
  EXPECT_EQ(GlyphOf(0, 28).firstPoint, 6885);
  const std::vector<Point> last = PointsOf(0, 28);
  EXPECT_EQ(last.back().y, 28);
}

TEST_F(StrokeFontTest, SlotsOtherThanZeroAndOneReadSlotZero) {
  EXPECT_EQ(&GlyphOf(7, 'A'), &GlyphOf(0, 'A'));
  EXPECT_EQ(&GlyphOf(-1, 'A'), &GlyphOf(0, 'A'));
  EXPECT_EQ(&GlyphOf(1, 'A'), &TheFontState().slots[1]['A']);
}

}  // namespace
}  // namespace platform
