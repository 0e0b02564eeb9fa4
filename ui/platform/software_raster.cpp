// Raster device state operations, clears and the buffer copy; the line and
// span drawing is in raster_lines.cpp.
#include "ui/platform/software_raster.h"

#include <algorithm>
#include <cstring>

#include "ui/platform/device_ops.h"
#include "ui/platform/pending_drawing.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_pixels.h"
#include "ui/platform/raster_state.h"

namespace platform::software {

namespace {

// Colours 0, 7, 8 and 15 per background scheme; other colours keep their index.
constexpr int kRemap[5][4] = {
    {0, 7, 8, 15},    // black background
    {528, 7, 8, 15},  // dark grey
    {7, 0, 8, 0},     // grey
    {8, 70, 40, 0},   // light grey
    {15, 70, 40, 0},  // white
};
// The background index of each scheme is the same as what colour 0 becomes in that scheme's row of
// kRemap: 0, 528, 7, 8 and 15.
constexpr int kBackground[5] = {0, 528, 7, 8, 15};

// Out-of-range schemes take the nearest end, so scheme 9 reads the white row and −1 the black one.
int ClampScheme(int scheme) { return std::clamp(scheme, 0, 4); }

// Fills an inclusive rectangle of the screen image through the clip rectangle.
void FillScreen(RasterState& s, int left, int top, int right, int bottom, std::uint32_t pixel) {
  ScreenImage& image = s.screen;
  // Clipping applies both the clip rectangle and the image bounds; with the clip at ±kNoClip only
  // the image bounds matter.
  left = std::max({left, s.clipLeft, 0});
  top = std::max({top, s.clipTop, 0});
  right = std::min({right, s.clipRight, image.width - 1});
  bottom = std::min({bottom, s.clipBottom, image.height - 1});
  // A rectangle that clips to nothing marks nothing dirty.
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) {
    auto row = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width;
    std::fill(row + left, row + right + 1, pixel);
  }
  image.MarkDirty(left, top, right, bottom);
}

}  // namespace

int BackgroundEntry(int scheme) { return kBackground[ClampScheme(scheme)]; }

// Under scheme 2 (grey), colour 0 becomes 7, 15 becomes 0, and 3 stays 3.
int RemapColor(int scheme, int color) {
  const int* row = kRemap[ClampScheme(scheme)];
  switch (color) {
    case 0:
      return row[0];
    case 7:
      return row[1];
    case 8:
      return row[2];
    case 15:
      return row[3];
    default:
      return color;
  }
}

}  // namespace platform::software

namespace platform {

using software::BackgroundEntry;

void InitPalette() {
  RasterState& s = Raster();
  // The pen starts at colour 0 with no depth test; with the frame buffer off, drawing goes through
  // to the screen.
  FillPalette(s.Palette);
  PenState& pen = ThePen();
  pen.depthTest = false;
  pen.color = 0;
  pen.colorPixel = s.Palette[0].pixel;
  s.FrameBufferOn = 0;
  s.DrawThrough = 1;
}

void InitDevice() {
  RasterState& s = Raster();
  s.width = GetMaxX();
  s.height = GetMaxY();
  s.viewLeft = s.viewTop = 0;
  s.viewRight = s.width - 1;
  s.viewBottom = s.height - 1;
  // With the clip at ±kNoClip, only the image and buffer bounds limit drawing.
  s.clipLeft = s.clipTop = -kNoClip;
  s.clipRight = s.clipBottom = kNoClip;
  s.penPixel = s.Palette[15].pixel;
}

int GetMaxX() { return std::max(Ops().ClientWidth(), 1); }
int GetMaxY() { return std::max(Ops().ClientHeight(), 1); }

void ResetFrameBuffer() {
  RasterState& s = Raster();
  s.width = GetMaxX();
  s.height = GetMaxY();
  // This is the index of the last slot to clear, capped by the buffers' capacity. For 640 × 480 it
  // is 307199, unless kBufferSlots is smaller.
  const std::int64_t last =
      std::min<std::int64_t>(static_cast<std::int64_t>(s.width) * s.height, kBufferSlots - 1);
  std::fill_n(s.ColorBuffer.data(), last + 1, 0u);
  std::fill_n(s.DepthBuffer.data(), last + 1, kFarDepth);
}

void Blit() {
  RasterState& s = Raster();
  // With the frame buffer off, nothing is copied and nothing is presented.
  if (!s.FrameBufferOn) return;
  ScreenImage& image = s.screen;
  const int left = std::max(s.clipLeft, 0);
  const int top = std::max(s.clipTop, 0);
  const int right = std::min({s.clipRight, image.width - 1, s.width - 1});
  const int bottom = std::min({s.clipBottom, image.height - 1, s.height - 1});
  if (left <= right && top <= bottom) {
    for (int y = top; y <= bottom; ++y) {
      std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
      // Buffer rows run bottom-up: with a height of 480, screen row 0 reads buffer row 479,
      // starting at slot 479 × width.
      const std::int64_t rowStart = static_cast<std::int64_t>(s.height - 1 - y) * s.width;
      // When the whole row lies within capacity, it is copied in one piece; otherwise it is copied
      // pixel by pixel.
      if (rowStart + right < kBufferSlots) {
        std::memcpy(out + left, s.ColorBuffer.data() + rowStart + left,
                    static_cast<std::size_t>(right - left + 1) * sizeof(std::uint32_t));
        continue;
      }
      for (int x = left; x <= right; ++x) {
        // Rows beyond the buffers' capacity (top rows of a huge client) stay black.
        const std::int64_t slot = rowStart + x;
        out[x] = slot < kBufferSlots ? s.ColorBuffer[slot] : 0u;
      }
    }
    image.MarkDirty(left, top, right, bottom);
  }
  // The dirty rectangle marked above reaches the window in this call, not at the next key poll.
  Ops().Present();
}
void SetDrawThrough(int flag) {
  RasterState& s = Raster();
  // With the frame buffer off the flag is forced to 1, so ClearRect still clears the screen image,
  // which Blit would never update.
  s.DrawThrough = s.FrameBufferOn == 0 ? 1 : flag;
}

void SetBackgroundScheme(int scheme) {
  Raster().BackgroundScheme = software::ClampScheme(scheme);
  // SetColor remaps through the pen's copy of the scheme, so both copies must change together.
  ThePen().scheme = software::ClampScheme(scheme);
}

int GetBackgroundScheme() { return Raster().BackgroundScheme; }

void SetFrameBufferOn(int on) { Raster().FrameBufferOn = on; }
int GetFrameBufferOn() { return Raster().FrameBufferOn; }

void SetColor(int color) {
  PenState& pen = ThePen();
  // The depth flag follows the requested colour, not the remapped one: colour 0 under the grey
  // scheme draws as 7 and still skips the depth test.
  pen.depthTest = color != 0;
  // The clamp keeps a remapped index such as 528 inside the palette.
  pen.color = std::clamp(software::RemapColor(pen.scheme, color), 0, kPaletteSize - 1);
  pen.colorPixel = StandardPalette()[pen.color].pixel;
  software::SetScreenPen(pen.colorPixel);
}

int GetColor() { return ThePen().color; }

void SetWriteMode(int mode) { ThePen().WriteMode = mode; }

void SetLineStyle(int style, int pattern, int thickness) { ThePen().LineStyle = style; }

void SetViewPort(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  // Setting the viewport also replaces the clip rectangle.
  s.viewLeft = s.clipLeft = x1;
  s.viewTop = s.clipTop = y1;
  s.viewRight = s.clipRight = x2;
  s.viewBottom = s.clipBottom = y2;
}

void FillBackground(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  // A window-system rectangle: it covers x1 … x2 − 1, y1 … y2 − 1, its border
  // drawn with the current pen and its inside filled with the brush.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // For example, (10, 10, 20, 15) gives a border on rows 10 and 14 and columns 10 and 19, with the
  // inside covering 11 … 18 by 11 … 13. When x1 equals x2, nothing is drawn.
  const int right = x2 - 1;
  const int bottom = y2 - 1;
  if (right < x1 || bottom < y1) return;
  const std::uint32_t pen = s.penPixel;
  software::FillScreen(s, x1, y1, right, y1, pen);
  software::FillScreen(s, x1, bottom, right, bottom, pen);
  software::FillScreen(s, x1, y1, x1, bottom, pen);
  software::FillScreen(s, right, y1, right, bottom, pen);
  // A rectangle two pixels wide has an empty inside, which FillScreen skips.
  software::FillScreen(s, x1 + 1, y1 + 1, right - 1, bottom - 1,
                       s.Palette[BackgroundEntry(s.BackgroundScheme)].pixel);
}

void ClearRect(int x1, int y1, int x2, int y2) {
  RasterState& s = Raster();
  // The screen gets the exclusive window-system rectangle, but the colour buffer is cleared
  // inclusively, limited only by the raster size and not by the clip.
  if (s.DrawThrough) FillBackground(x1, y1, x2, y2);
  const std::uint32_t background = s.Palette[BackgroundEntry(s.BackgroundScheme)].pixel;
  const int left = std::max(x1, 0);
  const int top = std::max(y1, 0);
  const int right = std::min(x2, s.width - 1);
  const int bottom = std::min(y2, s.height - 1);
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) {
    const std::int64_t rowStart = static_cast<std::int64_t>(s.height - 1 - y) * s.width;
    const std::int64_t first = rowStart + left;
    // Slots past capacity are not written; a row lying wholly beyond capacity is skipped.
    const std::int64_t last = std::min<std::int64_t>(rowStart + right, kBufferSlots - 1);
    if (first > last) continue;
    std::fill(s.ColorBuffer.data() + first, s.ColorBuffer.data() + last + 1, background);
  }
}

void ClearDevice() {
  const RasterState& s = Raster();
  ClearRect(s.viewLeft, s.viewTop, s.viewRight, s.viewBottom);
}

void MoveTo(int x, int y) { MoveTo3(x, y, 0); }

void LineTo(int x, int y) {
  const PenState& pen = ThePen();
  // The line starts at the pen's current point, which then moves to the end with z set to 0.
  Line(pen.curX, pen.curY, x, y);
  MoveTo3(x, y, 0);
}

}  // namespace platform
