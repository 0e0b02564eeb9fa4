// State of the raster device: palette, colour and depth buffers, the screen
// image (what the window shows), modes and viewport; and apart from it the
// pen: current colour, styles and the current point. One global instance of
// each; tests reset both through ResetRasterState.
#pragma once

#include <array>
#include <cstdint>

#include "ui/platform/page_buffer.h"

namespace platform {

inline constexpr int kPaletteSize = 529;
inline constexpr int kDarkGreyEntry = 528;
inline constexpr int kBufferSlots = 6'000'001;
// Depth written by clears and by drawing in colour 0: bit pattern C0FF0000.
inline constexpr std::int32_t kFarDepth = -1'057'030'144;

// Clip bound of a drawing context without a clip rectangle.
inline constexpr int kNoClip = 1 << 30;

struct PaletteEntry {
  std::uint32_t pixel = 0;  // blue in the low byte, then green, red (0x00RRGGBB)
};

// What the window shows, one 0x00RRGGBB pixel per client pixel, top row first.
// Screen operations write here; the back end presents it.
struct ScreenImage {
  int width = 1;
  int height = 1;
  PageBuffer<std::uint32_t> pixels = PageBuffer<std::uint32_t>(1, 0);
  // Bounding box of pixels changed since the back end last presented
  // (empty while dirtyLeft > dirtyRight).
  int dirtyLeft = 1;
  int dirtyTop = 1;
  int dirtyRight = 0;
  int dirtyBottom = 0;

  bool Dirty() const { return dirtyLeft <= dirtyRight; }
  void MarkDirty(int left, int top, int right, int bottom);
  void MarkAllDirty() { MarkDirty(0, 0, width - 1, height - 1); }
  void ClearDirty() {
    dirtyLeft = dirtyTop = 1;
    dirtyRight = dirtyBottom = 0;
  }
  // New size; the overlapping part is kept, new area filled with `fill`.
  void Resize(int newWidth, int newHeight, std::uint32_t fill);
};

struct RasterState {
  std::array<PaletteEntry, kPaletteSize> Palette{};
  // kBufferSlots slots each, allocated once; pixel (x, y) of a W × H client
  // lives at (H − 1 − y)·W + x, bottom row first.
  PageBuffer<std::uint32_t> ColorBuffer{kBufferSlots};
  PageBuffer<std::int32_t> DepthBuffer{kBufferSlots};

  int FrameBufferOn = 0;
  int DrawThrough = 1;
  int BackgroundScheme = 0;

  std::uint32_t penPixel = 0;  // colour of the pen the screen side draws with

  // Viewport (inclusive absolute bounds); drawing coordinates are relative to
  // its top-left corner.
  int viewLeft = 0;
  int viewTop = 0;
  int viewRight = 0;
  int viewBottom = 0;
  // Clip rectangle of the screen side (inclusive): none (±kNoClip) after
  // InitDevice, the viewport after SetViewPort.
  int clipLeft = 0;
  int clipTop = 0;
  int clipRight = 0;
  int clipBottom = 0;

  // Client size cached by InitDevice and ResetFrameBuffer; the buffers are
  // laid out for it.
  int width = 1;
  int height = 1;

  ScreenImage screen;
};

// What the drawing routines set and read between operations: colour, line
// style, write mode and current point. Drawing still pending (see
// pending_drawing.h) never reads it, as each pending operation carries its
// own colour and style, so the routines that only set it never wait.
struct PenState {
  int scheme = 0;          // the background scheme colours are remapped by
  bool depthTest = false;  // the requested colour was not 0
  int color = 0;           // effective palette index after remapping
  std::uint32_t colorPixel = 0;
  int WriteMode = 0;
  int LineStyle = 0;
  int curX = 0;
  int curY = 0;
  std::int32_t curZ = 0;
};

PenState& ThePen();

// Depth-tested lines and filled triangles may still be pending; this draws
// them (pending_drawing.cpp).
void FinishPendingDrawing();
namespace detail {
// Whether a round of pending drawing is open: the drawing worker's, not
// program state. Program's thread only.
inline bool drawingPending = false;
RasterState& MakeRasterState();
}  // namespace detail

// The one instance, its palette filled on first use, with every pending
// operation drawn: whatever reads or changes the buffers, the screen image
// or the layout sees all earlier drawing done.
inline RasterState& Raster() {
  static RasterState& state = detail::MakeRasterState();
  if (detail::drawingPending) [[unlikely]]
    FinishPendingDrawing();
  return state;
}

// The palette's colours, which never change: 16 standard colours, eight
// ramps of 64 shades, dark grey.
const std::array<PaletteEntry, kPaletteSize>& StandardPalette();
void FillPalette(std::array<PaletteEntry, kPaletteSize>& palette);

// Back to the state after program initialisation (palette filled, colour 0,
// buffering off, draw-through on, the pen reset); the buffers keep their
// allocation and get cleared, the screen image becomes a black width ×
// height image.
void ResetRasterState(int width, int height);

}  // namespace platform
