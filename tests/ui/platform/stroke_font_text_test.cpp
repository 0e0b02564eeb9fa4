// Text layout of the stroke font, watched through a capturing stroke output:
// escapes, diacritics, small script, the three-point frame and the screen
// text helpers.
#include "ui/platform/stroke_font_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/platform/stroke_font.h"
#include "ui/platform/stroke_font_output.h"

namespace platform {
namespace {

// One call to the stroke output. The floats are widened to double so that expected positions
// worked out in double can be compared with a tolerance.
struct Stroke {
  double x;
  double y;
  double z;
  int pen;
};

// A function-local static, so the buffer exists before any test runs and is the one shared by
// CaptureStroke and the tests; SetUp empties it.
std::vector<Stroke>& Captured() {
  static std::vector<Stroke> strokes;
  return strokes;
}

// Installed as textStrokeOut by SetUp. It records each point with its pen flag in the order the
// layout sends them.
void CaptureStroke(float x, float y, float z, int pen) { Captured().push_back({x, y, z, pen}); }

// A global that keeps its value from test to test, so the test that uses CountStroke sets it to
// zero first.
int otherCalls = 0;
void CountStroke(float, float, float, int) { ++otherCalls; }

// Expected output in font units: glyphs and marks placed as the layout should.
class Expected {
 public:
  // Appends the slot 0 glyph for `code`, scaled about the cell origin and then moved to `p` along
  // and `shift` up; z is always 0. For example, '3' at p = 70 with scale 0.7 and shift 52.5 puts a
  // point (10, 20) at (77, 66.5).
  Expected& Glyph(unsigned char code, double p, double scale = 1.0, double shift = 0.0) {
    for (const FontPoint& point : GlyphPoints(GlyphOf(0, code))) {
      strokes_.push_back({p + point.x * scale, shift + point.y * scale, 0.0, point.pen});
    }
    return *this;
  }
  // Appends an unscaled polyline: the first point moves the pen and every later point draws.
  Expected& Mark(std::vector<std::pair<double, double>> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      strokes_.push_back({points[i].first, points[i].second, 0.0, i == 0 ? kPenMove : kPenDraw});
    }
    return *this;
  }
  const std::vector<Stroke>& strokes() const { return strokes_; }

 private:
  std::vector<Stroke> strokes_;
};

// The sizes are compared first, and ASSERT leaves the function on a mismatch before indexing.
// After that the coordinates must match within 1e-3 and the pen flags must match exactly.
void ExpectStrokes(const std::vector<Stroke>& actual, const std::vector<Stroke>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "stroke point " << i);
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3);
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3);
    EXPECT_NEAR(actual[i].z, expected[i].z, 1e-3);
    EXPECT_EQ(actual[i].pen, expected[i].pen);
  }
}

class StrokeTextTest : public ::testing::Test {
 protected:
  // InitStrokeFont resets the output to the screen, so the capture has to be installed after it.
  void SetUp() override {
    InitStrokeFont();
    Captured().clear();
    TheFontState().textStrokeOut = CaptureStroke;
  }
  // Re-initialising puts the screen output and text mode 0 back, so the capture and any
  // SetTextMode call do not stay in the shared font state.
  void TearDown() override { InitStrokeFont(); }

  // Draws with one output unit per font unit: x along the baseline, y up.
  static void DrawInFontUnits(const std::string& text) {
    // Gives each character 70 output units, so one output unit equals one font unit. Empty text
    // still gets a 70-unit baseline.
    const float length = 70.0f * static_cast<float>(text.empty() ? 1 : text.size());
    // The three points are the origin, the end of the baseline and the point 70 font units up.
    DrawText(text, {0, 0, 0}, {length, 0, 0}, {0, 70, 0}, 0);
  }

  // Starts at -1e9, so with nothing captured every upper bound passes.
  static double MaxX() {
    double result = -1e9;
    for (const Stroke& s : Captured()) result = std::max(result, s.x);
    return result;
  }
};

// Each "~x" pair is counted in the 700-unit baseline but draws in a single cell, so ten characters
// use seven cells. Each mark is drawn before its letter, at the letter's cell: the stroke (20,
// 20)-(40, 40) lands at 70 + 20 = 90.
TEST_F(StrokeTextTest, PolishWordComposesItsLettersAndEndsThreeCellsShort) {
  DrawInFontUnits("D~lugo~s~c");
  Expected expected;
  expected.Glyph('D', 0)
      .Mark({{90, 20}, {110, 40}})  // the stroke of ł
      .Glyph('l', 70)
      .Glyph('u', 140)
      .Glyph('g', 210)
      .Glyph('o', 280)
      .Mark({{370, 55}, {380, 70}})  // acute of ś
      .Glyph('s', 350)
      .Mark({{440, 55}, {450, 70}})  // acute of ć
      .Glyph('c', 420);
  ExpectStrokes(Captured(), expected.strokes());
  // Ten characters share the baseline of 700 units; seven cells are used.
  EXPECT_LE(MaxX(), 490.0);
}

// The arguments are x 10, baseline y 100, height 14 and 10 pixels for each character; ten
// characters make 100 pixels, which the layout spreads over 700 font units.
TEST_F(StrokeTextTest, TextAtScalesTheCellsToThePixelSizeWithYDownwards) {
  TextAt("D~lugo~s~c", 10, 100, 14, 10);
  ASSERT_FALSE(Captured().empty());
  double top = 1e9;
  for (const Stroke& s : Captured()) top = std::min(top, s.y);
  // 100 pixels for ten characters: 1/7 pixel per font unit along, 14/70 up.
  EXPECT_LE(MaxX(), 10.0 + 70.0);
  // D's first point is at 10 font units, and 10 / 7 pixels lies right of x = 10.
  EXPECT_NEAR(Captured().front().x, 10.0 + 10.0 / 7.0, 1e-4);  // D's stem at 10 units
  // The y axis points down, so the capital height of 70 units × 14/70 = 14 pixels is subtracted
  // from the baseline.
  EXPECT_NEAR(top, 100.0 - 14.0, 1e-4);  // capitals reach h above the baseline
  EXPECT_EQ(Captured().front().pen, kPenMove);
}

// Marks are given in the letter's own cell. The hook hangs below the baseline (y 0 to -20). The
// acute sits at 55–70 on small letters and at 75–90 on capitals. The dot is a one-unit line. A
// letter with no mark of its own gets the slash (0, 0)-(50, 70).
TEST_F(StrokeTextTest, DiacriticMarksFollowTheLetterAfterTheTilde) {
  const struct {
    char letter;
    std::vector<std::pair<double, double>> mark;
  } cases[] = {
      {'A', {{20, 0}, {20, -20}, {30, -20}}},
      {'E', {{20, 0}, {20, -20}, {30, -20}}},
      {'a', {{20, 0}, {20, -20}, {30, -20}}},
      {'e', {{20, 0}, {20, -20}, {30, -20}}},
      {'c', {{20, 55}, {30, 70}}},
      {'n', {{20, 55}, {30, 70}}},
      {'o', {{20, 55}, {30, 70}}},
      {'s', {{20, 55}, {30, 70}}},
      {'C', {{20, 75}, {30, 90}}},
      {'N', {{20, 75}, {30, 90}}},
      {'O', {{20, 75}, {30, 90}}},
      {'S', {{20, 75}, {30, 90}}},
      {'L', {{20, 20}, {40, 40}}},
      {'l', {{20, 20}, {40, 40}}},
      {'z', {{20, 70}, {20, 71}}},
      {'Z', {{30, 75}, {30, 76}}},
      {'x', {{0, 0}, {50, 70}}},
      {'~', {{0, 0}, {50, 70}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "~" << c.letter);
    Captured().clear();
    // The trailing "-" shows how far the pair advanced: the tilde takes no cell and the letter
    // takes one, so "-" lands at 70.
    const std::string text = std::string("~") + c.letter + "-";
    DrawInFontUnits(text);
    Expected expected;
    expected.Mark(c.mark);
    // In "~~-" neither tilde advances, so "-" is drawn at 0 after two slashes.
    if (c.letter == '~') {
      // "~~-": the second tilde marks the "-" after it, with a slash too.
      expected.Mark(c.mark).Glyph('-', 0);
    } else {
      expected.Glyph(static_cast<unsigned char>(c.letter), 0).Glyph('-', 70);
    }
    ExpectStrokes(Captured(), expected.strokes());
  }
}

TEST_F(StrokeTextTest, TildeAtTheEndDrawsASlashMarker) {
  DrawInFontUnits("a~");
  Expected expected;
  expected.Glyph('a', 0).Mark({{70, 0}, {120, 70}});
  ExpectStrokes(Captured(), expected.strokes());

  Captured().clear();
  DrawInFontUnits("~");
  ExpectStrokes(Captured(), Expected().Mark({{0, 0}, {50, 70}}).strokes());
}

TEST_F(StrokeTextTest, BarsSwitchSuperscriptInTextMode0AndAreCharactersOtherwise) {
  const std::string text = "\xAC|3|";  // м, bar, 3, bar
  DrawInFontUnits(text);
  Expected small;
  small.Glyph(0xAC, 0).Glyph('3', 70, 0.7, 52.5);
  ExpectStrokes(Captured(), small.strokes());

  // SetTextMode stays in the font state; TearDown puts mode 0 back for the next test.
  for (int mode : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "TextMode " << mode);
    Captured().clear();
    SetTextMode(mode);
    DrawInFontUnits(text);
    Expected plain;
    plain.Glyph(0xAC, 0).Glyph('|', 70).Glyph('3', 140).Glyph('|', 210);
    ExpectStrokes(Captured(), plain.strokes());
  }
}

// The subscript is drawn at 0.7 size and lowered by 17.5 units (0.25 × 70). It advances 0.7 × 70 =
// 49 units, so 'O' starts at 119. The backslashes take no room.
TEST_F(StrokeTextTest, SubscriptAdvancesSeventyPercentAndTheSecondBackslashEndsIt) {
  DrawInFontUnits("H\\2\\O");
  Expected expected;
  expected.Glyph('H', 0).Glyph('2', 70, 0.7, -17.5).Glyph('O', 70 + 49);
  ExpectStrokes(Captured(), expected.strokes());
}

// The acute is moved by the superscript's 52.5 units up but keeps its full size, while the 's'
// after it is scaled to 0.7.
TEST_F(StrokeTextTest, MarksInSmallScriptKeepFullSizeAtTheShiftedPosition) {
  DrawInFontUnits("x|~s");
  Expected expected;
  expected.Glyph('x', 0)
      .Mark({{70 + 20, 52.5 + 55}, {70 + 30, 52.5 + 70}})
      .Glyph('s', 70, 0.7, 52.5);
  ExpectStrokes(Captured(), expected.strokes());
}

// '{', 0x7F and 0xF5 have zero width and no points, so 'B' directly follows 'A' at 70.
TEST_F(StrokeTextTest, CharactersWithoutGlyphDrawNothingAndTakeNoRoom) {
  DrawInFontUnits(
      "{A\x7F"
      "B\xF5");
  Expected expected;
  expected.Glyph('A', 0).Glyph('B', 70);
  ExpectStrokes(Captured(), expected.strokes());
}

// This holds even with all three points at the origin.
TEST_F(StrokeTextTest, EmptyTextDrawsNothing) {
  DrawText("", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0);
  TextAt("", 5, 5, 10, 10);
  EXPECT_TRUE(Captured().empty());
}

// The baseline runs 140 units over the 70 font units of one character, which is 2 per unit along
// y; the up point lies 70 above, which is 1 per unit along z. A's move (10, 0) becomes y = 20 + 2
// × 10 = 40, z = 5.
TEST_F(StrokeTextTest, FontUnitsMapOntoAnyPlaneThroughTheThreePoints) {
  // Baseline along +y, two units per font unit; up along +z, one per unit.
  DrawText("A", {10, 20, 5}, {10, 160, 5}, {10, 20, 75}, 1);
  const std::vector<Stroke> expected = {{10, 40, 5, kPenMove},
                                        {10, 100, 75, kPenDraw},
                                        {10, 120, 5, kPenDraw},
                                        {10, 60, 25, kPenMove},
                                        {10, 120, 25, kPenDraw}};
  ExpectStrokes(Captured(), expected);
}

// At 10 pixels each, twenty characters are 200 pixels wide. With a box of 150 the text is squeezed
// to 150; boxes of 200 and 300 keep 200.
TEST_F(StrokeTextTest, TextInBoxSqueezesOnlyTextsWiderThanTheBox) {
  const std::string text(20, 'A');
  const struct {
    int maxWidth;
    double baseline;
  } cases[] = {{150, 150.0}, {300, 200.0}, {200, 200.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "m = " << c.maxWidth);
    Captured().clear();
    TextInBox(text, 5, 100, 14, 10, c.maxWidth);
    // Each 'A' sends five points.
    ASSERT_EQ(Captured().size(), 20u * 5u);
    // The right foot of the last A, (50, 0) in its cell.
    const Stroke& foot = Captured()[19 * 5 + 2];
    // Index 19 × 5 + 2 is the third point of the last 'A'. Its x is the 19 × 70 + 50 font units
    // along a text of 20 × 70 = 1400 units, which spans `baseline` pixels.
    EXPECT_NEAR(foot.x, 5.0 + (19 * 70 + 50) * c.baseline / 1400.0, 1e-3);
    EXPECT_NEAR(foot.y, 100.0, 1e-4);
    // The apex, (40, 70), is h above the baseline.
    EXPECT_NEAR(Captured()[1].y, 86.0, 1e-4);
  }
}

// The arguments are centre x 100, baseline y 50, height 20, `w` per character and the widest width
// `m`. With 15 pixels, 7 go on each side (93–107); "ABCD" is 40 wide and is squeezed to 25, which
// gives 12 on each side (88–112).
TEST_F(StrokeTextTest, TextCentredPlacesTheBaselineAroundTheCentre) {
  const struct {
    std::string text;
    int w;
    int m;
    int x1;
    int x2;
  } cases[] = {
      {"AB", 10, 100, 90, 110},   // even width
      {"ABC", 5, 100, 93, 107},   // odd width: half of 15 is 7 on each side
      {"ABCD", 10, 25, 88, 112},  // squeezed to 25
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Captured().clear();
    TextCentred(c.text, 100, 50, 20, c.w, c.m);
    ASSERT_FALSE(Captured().empty());
    // Pixels per font unit, worked back from the expected span.
    const double unit =
        static_cast<double>(c.x2 - c.x1) / (70.0 * static_cast<double>(c.text.size()));
    // A starts with a move to (10, 0) and its apex is at (40, 70).
    EXPECT_NEAR(Captured()[0].x, c.x1 + 10 * unit, 1e-3);
    EXPECT_NEAR(Captured()[1].x, c.x1 + 40 * unit, 1e-3);
    // The apex is the full height of 20 above the baseline of 50, and y points down.
    EXPECT_NEAR(Captured()[1].y, 30.0, 1e-4);
  }
}

TEST_F(StrokeTextTest, StrokesGoToTheOutputInstalledAtTheTime) {
  otherCalls = 0;
  {
    // The guard installs CountStroke for its scope only. The checks after the block show that the
    // capture output is back in place on exit.
    ScopedTextStrokeOut guard(CountStroke);
    TextAt("A", 0, 10, 10, 10);
  }
  EXPECT_EQ(otherCalls, 5);
  EXPECT_TRUE(Captured().empty());
  EXPECT_EQ(TheFontState().textStrokeOut, &CaptureStroke);
  TextAt("A", 0, 10, 10, 10);
  EXPECT_EQ(Captured().size(), 5u);
}

}  // namespace
}  // namespace platform
