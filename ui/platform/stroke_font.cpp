// Stroke font store and its loading from the glyph table; see stroke_font.h.
#include "ui/platform/stroke_font.h"

#include <algorithm>

#include "ui/platform/builtin_glyphs.h"
#include "ui/platform/stroke_font_output.h"

namespace platform {
namespace {

constexpr std::uint8_t kGlyphStart = 255;  // second byte of a glyph's first pair
constexpr std::uint8_t kTableEnd = 255;    // first byte of the closing pair
constexpr int kMaxGlyphPoints = 255;       // the point count is one byte

FontState& Storage() {
  // A resource, not program state: InitStrokeFont, at a screen's start, puts
  // the glyphs, TextMode and the stroke output back.
  static FontState font;
  return font;
}

}  // namespace

void NoStrokeOut(float, float, float, int) {}

FontState& TheFontState() { return Storage(); }

void LoadStrokeFont(std::span<const std::uint8_t> table) {
  FontState& font = TheFontState();
  font.slots[0] = {};
  font.pointsUsed = 0;
  // Points that arrive while no glyph accepts them (before the first glyph,
  // or in a repeated definition) are skipped.
  FontGlyph* current = nullptr;
  for (std::size_t i = 0; i + 1 < table.size(); i += 2) {
    const std::uint8_t first = table[i];
    const std::uint8_t second = table[i + 1];
    if (first == kTableEnd) break;
    if (second == kGlyphStart) {
      FontGlyph& glyph = font.slots[0][first];
      if (glyph.pointCount > 0) {
        current = nullptr;
        continue;
      }
      glyph.width = kFontCell;
      glyph.firstPoint = font.pointsUsed;
      current = &glyph;
      continue;
    }
    if (current == nullptr || current->pointCount >= kMaxGlyphPoints ||
        font.pointsUsed >= kFontPointCapacity) {
      continue;
    }
    FontPoint& point = font.points[font.pointsUsed++];
    const bool move = first >= 128;
    // A move byte of 128 would mean x = 128, one past what a point can hold.
    point.x = static_cast<std::int8_t>(move ? std::min(256 - first, 127) : first);
    point.y = static_cast<std::int8_t>(second);
    point.pen = move ? kPenMove : kPenDraw;
    ++current->pointCount;
  }
  font.slots[1] = font.slots[0];
  font.textStrokeOut = ScreenStrokeOut;
  font.textMode = 0;
}

void InitStrokeFont() {
  FontState& font = TheFontState();
  font = FontState{};
  LoadStrokeFont(BuiltinGlyphs());
}

void ReleaseStrokeFont() { TheFontState() = FontState{}; }

const FontGlyph& GlyphOf(int slot, unsigned char code) {
  const int s = (slot == 1) ? 1 : 0;
  return TheFontState().slots[s][code];
}

std::span<const FontPoint> GlyphPoints(const FontGlyph& glyph) {
  const auto& points = TheFontState().points;
  return std::span<const FontPoint>(points).subspan(static_cast<std::size_t>(glyph.firstPoint),
                                                    glyph.pointCount);
}

}  // namespace platform
