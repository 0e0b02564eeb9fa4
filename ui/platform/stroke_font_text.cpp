// Text layout of the stroke font: escapes, sub- and superscripts and the
// mapping of font units onto the text's plane; see stroke_font_text.h.
#include "ui/platform/stroke_font_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "ui/platform/stroke_font.h"

namespace platform {
namespace {

constexpr double kCell = kFontCell;
// Small script: points scaled by 70/100, lowered or raised by a quarter or
// three quarters of a cell.
constexpr double kSmallDivisor = 100.0;
constexpr double kSubscriptShift = -17.5;
constexpr double kSuperscriptShift = 52.5;

struct Vec {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Maps font units (a along the baseline, b upwards) onto the text's plane.
struct TextFrame {
  Vec origin;
  Vec along;   // one font unit along the baseline
  Vec upward;  // one font unit upwards

  void Emit(double a, double b, int pen) const {
    const StrokeOutProc out = TheFontState().textStrokeOut;
    if (out == nullptr) return;
    out(static_cast<float>(origin.x + a * along.x + b * upward.x),
        static_cast<float>(origin.y + a * along.y + b * upward.y),
        static_cast<float>(origin.z + a * along.z + b * upward.z), pen);
  }
};

// A mark the "~" escape draws under or over the letter that follows it: a
// move and one or two draws, in font units of the letter's cell.
struct DiacriticMark {
  std::string_view letters;
  int pointCount;
  std::array<int, 6> xy;
};

constexpr std::array<DiacriticMark, 6> kDiacriticMarks = {{
    {"AEae", 3, {20, 0, 20, -20, 30, -20}},  // ogonek: Ą Ę ą ę
    {"cnos", 2, {20, 55, 30, 70}},           // acute over a small letter: ć ń ó ś
    {"CNOS", 2, {20, 75, 30, 90}},           // acute over a capital: Ć Ń Ó Ś
    {"Ll", 2, {20, 20, 40, 40}},             // stroke: Ł ł
    {"z", 2, {20, 70, 20, 71}},              // dot: ż
    {"Z", 2, {30, 75, 30, 76}},              // dot: Ż
}};

// Any other letter, and a "~" that ends the text, get a slash over the cell.
constexpr DiacriticMark kSlashMark = {"", 2, {0, 0, 50, 70}};

const DiacriticMark& DiacriticFor(int letter) {
  for (const DiacriticMark& mark : kDiacriticMarks) {
    if (letter >= 0 && mark.letters.find(static_cast<char>(letter)) != std::string_view::npos) {
      return mark;
    }
  }
  return kSlashMark;
}

Vec Difference(const TextPoint& a, const TextPoint& b) {
  return {static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y,
          static_cast<double>(a.z) - b.z};
}

Vec Scaled(const Vec& v, double divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }

int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Baseline length of a screen text: n·w, cut to m when that is larger.
int BaselineLength(std::string_view text, int w, int m) {
  const long long wanted = static_cast<long long>(text.size()) * w;
  return ClampToInt(std::min<long long>(wanted, m));
}

}  // namespace

void DrawText(std::string_view text, TextPoint origin, TextPoint end, TextPoint up, int slot) {
  const double cells = text.empty() ? 1.0 : static_cast<double>(text.size());
  const TextFrame frame{{origin.x, origin.y, origin.z},
                        Scaled(Difference(end, origin), cells * kCell),
                        Scaled(Difference(up, origin), kCell)};
  const bool scriptEscapes = TheFontState().textMode == 0;

  double p = 0.0;          // horizontal position, font units
  double divisor = kCell;  // 70 normal, 100 small script
  double shift = 0.0;      // vertical shift of small script
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '~') {
      // The mark is drawn at the current position unscaled; the letter itself
      // follows as an ordinary character.
      const int letter = (i + 1 < text.size()) ? static_cast<unsigned char>(text[i + 1]) : -1;
      const DiacriticMark& mark = DiacriticFor(letter);
      for (int k = 0; k < mark.pointCount; ++k) {
        frame.Emit(p + mark.xy[2 * k], shift + mark.xy[2 * k + 1], k == 0 ? kPenMove : kPenDraw);
      }
      continue;
    }
    if ((c == '\\' || c == '|') && scriptEscapes) {
      if (divisor == kCell) {
        divisor = kSmallDivisor;
        shift = (c == '\\') ? kSubscriptShift : kSuperscriptShift;
      } else {
        divisor = kCell;
        shift = 0.0;
      }
      continue;
    }
    const FontGlyph& glyph = GlyphOf(slot, c);
    const double scale = kCell / divisor;
    for (const FontPoint& point : GlyphPoints(glyph)) {
      frame.Emit(p + point.x * scale, shift + point.y * scale, point.pen);
    }
    p += glyph.width * scale;
  }
}

void DrawText2D(std::string_view text, int x1, int y1, int x2, int y2, int x3, int y3, int slot) {
  DrawText(text, {static_cast<float>(x1), static_cast<float>(y1), 0.0f},
           {static_cast<float>(x2), static_cast<float>(y2), 0.0f},
           {static_cast<float>(x3), static_cast<float>(y3), 0.0f}, slot);
}

void TextAt(std::string_view text, int x, int y, int h, int w) {
  const long long length = static_cast<long long>(text.size()) * w;
  DrawText2D(text, x, y, ClampToInt(x + length), y, x, ClampToInt(static_cast<long long>(y) - h),
             0);
}

void TextInBox(std::string_view text, int x, int y, int h, int w, int m) {
  const int length = BaselineLength(text, w, m);
  DrawText2D(text, x, y, ClampToInt(static_cast<long long>(x) + length), y, x,
             ClampToInt(static_cast<long long>(y) - h), 0);
}

void TextCentred(std::string_view text, int c, int y, int h, int w, int m) {
  const int half = BaselineLength(text, w, m) / 2;
  const int x1 = ClampToInt(static_cast<long long>(c) - half);
  DrawText2D(text, x1, y, ClampToInt(static_cast<long long>(c) + half), y, x1,
             ClampToInt(static_cast<long long>(y) - h), 0);
}

void SetTextMode(int mode) { TheFontState().textMode = mode; }

}  // namespace platform
