// Raster device state and palette; see raster_state.h.
#include "ui/platform/raster_state.h"

#include <algorithm>

namespace platform {

namespace {

// Packs three channels into 0x00RRGGBB without masking, so callers keep them within 0 … 255; for
// example, Rgb(128, 0, 255) gives 0x008000FF.
PaletteEntry Rgb(int red, int green, int blue) {
  const auto r = static_cast<std::uint32_t>(red);
  const auto g = static_cast<std::uint32_t>(green);
  const auto b = static_cast<std::uint32_t>(blue);
  return {b | g << 8 | r << 16};
}

}  // namespace

// The box is first clamped to the image; a box left empty is ignored, the first box is taken as it
// is, and later boxes widen the union, so (2,2,5,5) followed by (10,0,12,3) gives (2,0,12,5).
void ScreenImage::MarkDirty(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width - 1);
  bottom = std::min(bottom, height - 1);
  if (left > right || top > bottom) return;
  if (!Dirty()) {
    dirtyLeft = left;
    dirtyTop = top;
    dirtyRight = right;
    dirtyBottom = bottom;
    return;
  }
  dirtyLeft = std::min(dirtyLeft, left);
  dirtyTop = std::min(dirtyTop, top);
  dirtyRight = std::max(dirtyRight, right);
  dirtyBottom = std::max(dirtyBottom, bottom);
}

// Sizes below 1 become 1, and an unchanged size returns before anything is touched; otherwise the
// top-left overlap is copied row by row into the new buffer.
void ScreenImage::Resize(int newWidth, int newHeight, std::uint32_t fill) {
  newWidth = std::max(newWidth, 1);
  newHeight = std::max(newHeight, 1);
  if (newWidth == width && newHeight == height) return;
  PageBuffer<std::uint32_t> resized(static_cast<std::size_t>(newWidth) * newHeight, fill);
  const int keepWidth = std::min(width, newWidth);
  const int keepHeight = std::min(height, newHeight);
  for (int y = 0; y < keepHeight; ++y) {
    std::copy_n(pixels.data() + static_cast<std::ptrdiff_t>(y) * width, keepWidth,
                resized.data() + static_cast<std::ptrdiff_t>(y) * newWidth);
  }
  pixels = std::move(resized);
  width = newWidth;
  height = newHeight;
  // The old box is cleared first, because MarkDirty only widens it and a box from a larger image
  // would otherwise survive past the new edges.
  ClearDirty();
  MarkAllDirty();
}

RasterState& detail::MakeRasterState() {
  // A resource, not program state: a screen's start resets it
  // (ResetRasterState). The buffers' pages are touched only when a clear
  // reaches them.
  static RasterState state;
  // Raster() binds its static reference to this call's result, so the palette is filled on first
  // use.
  FillPalette(state.Palette);
  return state;
}

PenState& ThePen() {
  // Goes with the raster device: ResetRasterState resets it.
  static PenState pen;
  return pen;
}

void FillPalette(std::array<PaletteEntry, kPaletteSize>& palette) { palette = StandardPalette(); }

const std::array<PaletteEntry, kPaletteSize>& StandardPalette() {
  // The table is built once by this lambda, on the first call.
  static const std::array<PaletteEntry, kPaletteSize> colours = [] {
    std::array<PaletteEntry, kPaletteSize> palette{};
    constexpr int kStandard[16][3] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {128, 128, 128},
        {192, 192, 192}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    // Entries 0 … 15 are the standard colours.
    for (int i = 0; i < 16; ++i)
      palette[i] = Rgb(kStandard[i][0], kStandard[i][1], kStandard[i][2]);
    for (int k = 0; k < 8; ++k) {
      for (int i = 0; i < 64; ++i) {
        // v runs 63, 66, … 252; ramp k fills entries 16 + 64k … 79 + 64k, so entries 16 … 527 are
        // ramps; for example, k = 4, i = 63 gives entry 335 = Rgb(252, 63, 63).
        const int v = 3 * i + 63;
        // Ramps 0 and 7 are grey; 1 … 6 take v in the channels whose bit is set
        // in k (blue bit 0, green bit 1, red bit 2) and 63 in the others.
        const bool grey = k == 0 || k == 7;
        const int red = grey || (k & 4) ? v : 63;
        const int green = grey || (k & 2) ? v : 63;
        const int blue = grey || (k & 1) ? v : 63;
        palette[16 + 64 * k + i] = Rgb(red, green, blue);
      }
    }
    // Entry 528, the last one, is the only entry past the ramps.
    palette[kDarkGreyEntry] = Rgb(63, 63, 63);
    return palette;
  }();
  return colours;
}

void ResetRasterState(int width, int height) {
  RasterState& s = Raster();
  FillPalette(s.Palette);
  s.FrameBufferOn = 0;
  s.DrawThrough = 1;
  s.BackgroundScheme = 0;
  // The pen is reset before its colour is set, so it starts with palette entry 0's pixel and not a
  // leftover.
  ThePen() = PenState{};
  ThePen().colorPixel = s.Palette[0].pixel;
  s.penPixel = s.Palette[0].pixel;
  s.width = std::max(width, 1);
  s.height = std::max(height, 1);
  s.viewLeft = s.viewTop = 0;
  s.viewRight = s.width - 1;
  s.viewBottom = s.height - 1;
  s.clipLeft = s.clipTop = -kNoClip;
  s.clipRight = s.clipBottom = kNoClip;
  // One slot beyond the client is also cleared, capped at kBufferSlots; an 800 × 600 client clears
  // 480 001 slots of each buffer.
  const std::size_t used =
      std::min<std::size_t>(static_cast<std::size_t>(s.width) * s.height + 1, kBufferSlots);
  std::fill_n(s.ColorBuffer.data(), used, 0u);
  std::fill_n(s.DepthBuffer.data(), used, kFarDepth);
  s.screen.pixels.Assign(static_cast<std::size_t>(s.width) * s.height, 0);
  s.screen.width = s.width;
  s.screen.height = s.height;
  s.screen.ClearDirty();
}

}  // namespace platform
