// Stroke font store: two font slots of 256 character codes over one point
// store, filled from the built-in glyph table, and the installed stroke output.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

inline constexpr int kFontSlots = 2;
inline constexpr int kFontCodes = 256;
inline constexpr int kFontPointCapacity = 7001;
// Font units of a character cell's height and of every glyph's advance.
inline constexpr int kFontCell = 70;

// Pen flags of stroke points and of the stroke output.
inline constexpr int kPenDraw = 0;
inline constexpr int kPenMove = 1;

// Per character of a slot. A code without a glyph has width 0 and no points.
struct FontGlyph {
  std::uint8_t width = 0;       // advance in font units
  std::uint8_t pointCount = 0;  // 0: draws nothing
  std::int32_t firstPoint = 0;  // index into FontState::points
};

struct FontPoint {
  std::int8_t x = 0;
  std::int8_t y = 0;
  std::uint8_t pen = kPenDraw;  // kPenMove or kPenDraw
};

// Receives every stroke point of a text in order: x, y, z and the pen flag.
using StrokeOutProc = void (*)(float x, float y, float z, int pen);

// The output installed before the font is loaded and after it is released.
void NoStrokeOut(float x, float y, float z, int pen);

struct FontState {
  std::array<std::array<FontGlyph, kFontCodes>, kFontSlots> slots{};  // StrokeFont
  std::array<FontPoint, kFontPointCapacity> points{};
  int pointsUsed = 0;
  int textMode = 0;                           // TextMode: 0 escapes on, 1 and 2 off
  StrokeOutProc textStrokeOut = NoStrokeOut;  // TextStrokeOut
};

FontState& TheFontState();

// Program start: empties the store, reads BuiltinGlyphs into slot 0, copies it
// to slot 1, installs ScreenStrokeOut and sets TextMode 0. Tests call it to
// get the start state back.
void InitStrokeFont();

// The loading step of InitStrokeFont for any table in the BuiltinGlyphs
// format. Points beyond the store's capacity or beyond 255 in one glyph are
// dropped; a second definition of a code that already has points is ignored.
void LoadStrokeFont(std::span<const std::uint8_t> table);

// Shutdown: empties the font and installs NoStrokeOut, so that any text drawn
// afterwards draws nothing.
void ReleaseStrokeFont();

// The glyph of a code in a slot; slots other than 0 and 1 read slot 0.
const FontGlyph& GlyphOf(int slot, unsigned char code);
// The points of a glyph, in drawing order.
std::span<const FontPoint> GlyphPoints(const FontGlyph& glyph);

}  // namespace platform
