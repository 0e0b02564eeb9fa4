// Filled triangles eight rows at a time; see wide_triangle_rows.h.
//
// For a group of eight rows of one half of a triangle the two edges' ends
// are computed together, then each span's set-up as RowSpan makes it
// (clamping, ordering, the buffer row, the reciprocal of the width), then
// each span's pixels eight at a time under a mask: the depths of eight
// pixels, their test against the buffer and the masked stores. The values
// are those of the row-by-row routine: the edge and depth quotients come
// from the same products of exact integers in doubles, whose truncation is
// exact whether or not the multiply and add are fused (the error bound in
// triangle_spans.h and depth_spans.h holds either way).
//
// Only the routines below that are marked for the wider instruction set use
// it; there is no pragma over the file, so nothing inline from the headers is
// compiled for it here and then picked by the linker for other callers.
#include "ui/platform/wide_triangle_rows.h"

#include <immintrin.h>

#include <algorithm>

#include "ui/platform/triangle_spans.h"

// GCC 12 warns of the deliberately undefined "pass-through" operand inside
// its own conversion, minimum and maximum intrinsics once they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace platform::software {

namespace {

using Int = std::int64_t;
using triangle_rows::EdgeSlopes;

constexpr int kLanes = 8;

// Lanes 0 … count − 1.
unsigned FirstLanes(Int count) { return count >= kLanes ? 0xFFu : (1u << count) - 1u; }

// Lanes of the eight pixels from column x on that lie within columns
// first … last.
unsigned LanesWithin(Int x, Int first, Int last) {
  const Int from = std::max<Int>(first - x, 0);
  const Int to = std::min<Int>(last - x, kLanes - 1);
  if (from > to) return 0;
  return FirstLanes(to + 1) & ~FirstLanes(from);
}

// Where a row's drawn pixels also go on the screen: the screen row, and
// the columns the clip rectangle and the screen leave; none when the row
// itself lies outside them.
struct ScreenRow {
  std::uint32_t* pixels = nullptr;
  Int first = 0, last = -1;

  ScreenRow(const DrawTarget& t, Int y) {
    if (y < t.clipTop || y > t.clipBottom || y < 0 || y >= t.screenHeight) return;
    pixels = t.screen + static_cast<std::size_t>(y) * t.screenWidth;
    first = std::max<Int>({t.clipLeft, 0});
    last = std::min<Int>({t.clipRight, t.screenWidth - 1});
  }
};

// A span's pixels low … high of a buffer row, eight at a time: pixel x has
// depth depthBase + trunc(((first + x − low)·step)·reciprocal + half).
struct WideSpan {
  Int row = 0, rowBase = 0, low = 0, high = 0, first = 0, depthBase = 0;
  double step = 0, reciprocal = 0, half = 0;
};

[[gnu::target("avx512f,avx512dq,avx512vl"), gnu::always_inline]] inline void DrawWideSpan(const DrawTarget& t,
                                                               ScreenTrace& trace,
                                                               std::uint32_t pixel,
                                                               const WideSpan& s) {
  std::int32_t* const depths = t.depth + s.rowBase;
  std::uint32_t* const colours = t.colour + s.rowBase;
  const __m512i lane = _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0);
  const __m512d step = _mm512_set1_pd(s.step);
  const __m512d reciprocal = _mm512_set1_pd(s.reciprocal);
  const __m512d half = _mm512_set1_pd(s.half);
  const __m512i depthBase = _mm512_set1_epi64(s.depthBase);
  const __m256i colour = _mm256_set1_epi32(static_cast<int>(pixel));
  const ScreenRow screen = t.drawThrough ? ScreenRow(t, s.row) : ScreenRow(t, -1);
  unsigned drawnAny = 0;
  for (Int x = s.low; x <= s.high; x += kLanes) {
    const auto inSpan = static_cast<__mmask8>(FirstLanes(s.high - x + 1));
    const __m512i i = _mm512_add_epi64(_mm512_set1_epi64(s.first + (x - s.low)), lane);
    const __m512d product = _mm512_mul_pd(_mm512_cvtepi64_pd(i), step);
    const __m512d quotient = _mm512_add_pd(_mm512_mul_pd(product, reciprocal), half);
    const __m512i depth = _mm512_add_epi64(depthBase, _mm512_cvttpd_epi64(quotient));
    // Eight whole depths where the row has them (lanes past the span are
    // read, never written; the row is this thread's); a masked read at the
    // row's end.
    const __m256i read = x + kLanes <= t.width && s.rowBase + x + kLanes <= kBufferSlots
                             ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(depths + x))
                             : _mm256_maskz_loadu_epi32(inSpan, depths + x);
    const __m512i old = _mm512_cvtepi32_epi64(read);
    const __mmask8 nearer = _mm512_mask_cmpgt_epi64_mask(inSpan, depth, old);
    // Saturating: the depth kept is clamped to 32 bits as ClampDepth does.
    _mm256_mask_storeu_epi32(depths + x, nearer, _mm512_cvtsepi64_epi32(depth));
    _mm256_mask_storeu_epi32(colours + x, nearer, colour);
    drawnAny |= nearer;
    // Drawn through: the same pixels on the screen, within the clip
    // rectangle, as the row-by-row routine's screen runs put them there.
    const auto shown = static_cast<__mmask8>(nearer & LanesWithin(x, screen.first, screen.last));
    if (shown != 0) {
      _mm256_mask_storeu_epi32(screen.pixels + x, shown, colour);
      trace.Mark(static_cast<int>(x + __builtin_ctz(shown)), static_cast<int>(s.row),
                 static_cast<int>(x + 31 - __builtin_clz(shown)), static_cast<int>(s.row));
    }
  }
  // Each screen run leaves its colour as the pen, shown or clipped away.
  if (t.drawThrough && drawnAny != 0) {
    trace.penSet = true;
    trace.pen = pixel;
  }
}

// An edge's x or depth for eight rows i as FastEdgeWalk gives it: base +
// trunc((i·step)·reciprocal + half), truncated to 32 bits.
[[gnu::target("avx512f,avx512dq,avx512vl"), gnu::always_inline]] inline __m512i EdgeValues(
    __m512d i, double step, double reciprocal, double half, Int base) {
  const __m512d product = _mm512_mul_pd(i, _mm512_set1_pd(step));
  const __m512d quotient =
      _mm512_add_pd(_mm512_mul_pd(product, _mm512_set1_pd(reciprocal)), _mm512_set1_pd(half));
  const __m512i sum = _mm512_add_epi64(_mm512_set1_epi64(base), _mm512_cvttpd_epi64(quotient));
  return _mm512_cvtepi32_epi64(_mm512_cvtepi64_epi32(sum));
}

// Rows from … to (drawing coordinates, all within the viewport and the client
// area) of one half of a triangle, between `edge` (x1, z1) and `along` (x2,
// z2), each drawn as RowSpan draws its span.
[[gnu::target("avx512f,avx512dq,avx512vl")]] void DrawWideHalf(const DrawTarget& t,
                                                               ScreenTrace& trace,
                                                               std::uint32_t pixel,
                                                               const EdgeSlopes& edge,
                                                               const EdgeSlopes& along, Int from,
                                                               Int to) {
  const __m512i lane = _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0);
  const __m512i zero = _mm512_setzero_si512();
  const __m512i one = _mm512_set1_epi64(1);
  const __m512i viewLeft = _mm512_set1_epi64(t.viewLeft);
  const __m512i viewRight = _mm512_set1_epi64(t.viewRight);
  const __m512i lastColumn = _mm512_set1_epi64(Int{t.width} - 1);
  const __m512i lastSlot = _mm512_set1_epi64(Int{kBufferSlots} - 1);
  const __m512i width = _mm512_set1_epi64(t.width);
  const __m512i topRow = _mm512_set1_epi64(Int{t.height} - 1);
  const __m512i reciprocalSteps = _mm512_set1_epi64(spans::kReciprocalSteps);
  alignas(64) std::array<Int, kLanes> rows{}, rowBases{}, lows{}, highs{}, firsts{}, depthBases{};
  alignas(64) std::array<Int, kLanes> x1s{}, z1s{}, x2s{}, z2s{};
  alignas(64) std::array<double, kLanes> steps{}, reciprocals{}, halves{};
  alignas(64) std::array<Int, kLanes> slots{}, spanLanes{}, shownLanes{}, screenSlots{};
  alignas(64) std::array<double, kLanes> products{};
  const __m512i eight = _mm512_set1_epi64(kLanes);
  const __m512i seven = _mm512_set1_epi64(kLanes - 1);
  const __m512d laneSteps = _mm512_set_pd(7, 6, 5, 4, 3, 2, 1, 0);
  const __m256i colour = _mm256_set1_epi32(static_cast<int>(pixel));
  // The screen's rows and columns within the clip rectangle.
  const __m512i screenTop = _mm512_set1_epi64(std::max(t.clipTop, 0));
  const __m512i screenBottom = _mm512_set1_epi64(std::min(t.clipBottom, t.screenHeight - 1));
  const __m512i screenLeft = _mm512_set1_epi64(std::max(t.clipLeft, 0));
  const __m512i screenRight = _mm512_set1_epi64(std::min(t.clipRight, t.screenWidth - 1));
  const __m512i screenWidth = _mm512_set1_epi64(t.screenWidth);
  // Kept here, not in `trace` or `t`, which the compiler must assume the
  // pixel stores may change.
  ScreenTrace box;
  std::int32_t* const depthBuffer = t.depth;
  std::uint32_t* const colourBuffer = t.colour;
  std::uint32_t* const screenPixels = t.screen;
  const bool drawThrough = t.drawThrough;
  unsigned drawn = 0;
  for (Int y0 = from; y0 <= to; y0 += kLanes) {
    auto live = static_cast<__mmask8>(FirstLanes(to - y0 + 1));
    const __m512i y = _mm512_add_epi64(_mm512_set1_epi64(y0), lane);
    const __m512d iEdge = _mm512_cvtepi64_pd(_mm512_sub_epi64(y, _mm512_set1_epi64(edge.ay)));
    const __m512d iAlong = _mm512_cvtepi64_pd(_mm512_sub_epi64(y, _mm512_set1_epi64(along.ay)));
    const __m512i x1 = _mm512_add_epi64(
        EdgeValues(iEdge, edge.xStep, edge.reciprocal, edge.xHalf, edge.ax), viewLeft);
    const __m512i z1 = EdgeValues(iEdge, edge.zStep, edge.reciprocal, edge.zHalf, edge.az);
    const __m512i x2 = _mm512_add_epi64(
        EdgeValues(iAlong, along.xStep, along.reciprocal, along.xHalf, along.ax), viewLeft);
    const __m512i z2 = EdgeValues(iAlong, along.zStep, along.reciprocal, along.zHalf, along.az);
    const __m512i row = _mm512_add_epi64(y, _mm512_set1_epi64(t.viewTop));
    // RowSpan's set-up, lane by lane. Spans wholly beside the viewport draw
    // nothing; the rest are clamped to its columns and ordered.
    live &= static_cast<__mmask8>(
        ~(_mm512_cmplt_epi64_mask(x1, viewLeft) & _mm512_cmplt_epi64_mask(x2, viewLeft)));
    live &= static_cast<__mmask8>(
        ~(_mm512_cmpgt_epi64_mask(x1, viewRight) & _mm512_cmpgt_epi64_mask(x2, viewRight)));
    const __m512i c1 = _mm512_min_epi64(_mm512_max_epi64(x1, viewLeft), viewRight);
    const __m512i c2 = _mm512_min_epi64(_mm512_max_epi64(x2, viewLeft), viewRight);
    const __mmask8 swapped = _mm512_cmpgt_epi64_mask(c1, c2);
    const __m512i left = _mm512_min_epi64(c1, c2);
    const __m512i right = _mm512_max_epi64(c1, c2);
    const __m512i zLeft = _mm512_mask_blend_epi64(swapped, z1, z2);
    const __m512i zRight = _mm512_mask_blend_epi64(swapped, z2, z1);
    const __m512i rowBase = _mm512_mullo_epi64(_mm512_sub_epi64(topRow, row), width);
    const __m512i low = _mm512_max_epi64(left, zero);
    const __m512i high =
        _mm512_min_epi64(_mm512_min_epi64(right, lastColumn), _mm512_sub_epi64(lastSlot, rowBase));
    live &= _mm512_cmple_epi64_mask(low, high);
    if (live == 0) continue;
    // A one-pixel span takes zRight whole: no step, no half.
    const __mmask8 single = _mm512_cmpeq_epi64_mask(left, right);
    const __m512i dz = _mm512_sub_epi64(zRight, zLeft);
    const __m512i dx = _mm512_mask_mov_epi64(_mm512_sub_epi64(right, left), single, one);
    const __m512d reciprocal = _mm512_div_pd(_mm512_set1_pd(1.0), _mm512_cvtepi64_pd(dx));
    const __mmask8 falling = _mm512_cmplt_epi64_mask(dz, zero);
    const __m512d half = _mm512_maskz_mov_pd(
        static_cast<__mmask8>(~single),
        _mm512_mask_blend_pd(falling, _mm512_mul_pd(_mm512_set1_pd(0.5), reciprocal),
                             _mm512_mul_pd(_mm512_set1_pd(-0.5), reciprocal)));
    const __m512d step =
        _mm512_maskz_mov_pd(static_cast<__mmask8>(~single), _mm512_cvtepi64_pd(dz));
    const __m512i first = _mm512_add_epi64(_mm512_sub_epi64(low, left), one);
    // Spans longer than the reciprocal's exact range keep RowSpan's division.
    const __mmask8 divided =
        _mm512_cmpgt_epi64_mask(_mm512_add_epi64(_mm512_sub_epi64(high, left), one),
                                reciprocalSteps) &
        static_cast<__mmask8>(~single);
    _mm512_store_si512(rows.data(), row);
    _mm512_store_si512(rowBases.data(), rowBase);
    _mm512_store_si512(lows.data(), low);
    _mm512_store_si512(highs.data(), high);
    _mm512_store_si512(firsts.data(), first);
    _mm512_store_si512(depthBases.data(), _mm512_mask_blend_epi64(single, zLeft, zRight));
    _mm512_store_pd(steps.data(), step);
    _mm512_store_pd(reciprocals.data(), reciprocal);
    _mm512_store_pd(halves.data(), half);
    if (divided != 0) {
      _mm512_store_si512(x1s.data(), x1);
      _mm512_store_si512(z1s.data(), z1);
      _mm512_store_si512(x2s.data(), x2);
      _mm512_store_si512(z2s.data(), z2);
    }
    // Spans of at most eight pixels (nearly all): one masked step each, with
    // what each needs worked out for all eight rows at once.
    const __mmask8 narrow = live & static_cast<__mmask8>(~divided) &
                            _mm512_cmplt_epi64_mask(_mm512_sub_epi64(high, low), eight);
    if (narrow != 0) {
      _mm512_store_si512(slots.data(), _mm512_add_epi64(rowBase, low));
      // first·step is an integer below 2⁴⁸: exact.
      _mm512_store_pd(products.data(), _mm512_mul_pd(_mm512_cvtepi64_pd(first), step));
      _mm512_store_si512(
          spanLanes.data(),
          _mm512_sub_epi64(
              _mm512_sllv_epi64(one, _mm512_add_epi64(_mm512_sub_epi64(high, low), one)), one));
      if (t.drawThrough) {
        // The lanes the clip rectangle and the screen leave on each row.
        const __mmask8 rowShown = _mm512_cmpge_epi64_mask(row, screenTop) &
                                  _mm512_cmple_epi64_mask(row, screenBottom);
        const __m512i from = _mm512_max_epi64(_mm512_sub_epi64(screenLeft, low), zero);
        const __m512i to = _mm512_min_epi64(_mm512_sub_epi64(screenRight, low), seven);
        const __m512i upTo = _mm512_sub_epi64(
            _mm512_sllv_epi64(one, _mm512_max_epi64(_mm512_add_epi64(to, one), zero)), one);
        const __m512i below = _mm512_sub_epi64(_mm512_sllv_epi64(one, from), one);
        _mm512_store_si512(shownLanes.data(),
                           _mm512_maskz_andnot_epi64(rowShown, below, upTo));
        _mm512_store_si512(screenSlots.data(),
                           _mm512_add_epi64(_mm512_mullo_epi64(row, screenWidth), low));
      }
      for (unsigned lanes = narrow; lanes != 0; lanes &= lanes - 1) {
        const auto j = static_cast<std::size_t>(__builtin_ctz(lanes));
        const __m512d product =
            _mm512_add_pd(_mm512_mul_pd(laneSteps, _mm512_set1_pd(steps[j])),
                          _mm512_set1_pd(products[j]));
        const __m512d quotient =
            _mm512_add_pd(_mm512_mul_pd(product, _mm512_set1_pd(reciprocals[j])),
                          _mm512_set1_pd(halves[j]));
        const __m512i depth =
            _mm512_add_epi64(_mm512_set1_epi64(depthBases[j]), _mm512_cvttpd_epi64(quotient));
        const auto inSpan = static_cast<__mmask8>(spanLanes[j]);
        const Int slot = slots[j];
        const __m512i old =
            _mm512_cvtepi32_epi64(_mm256_maskz_loadu_epi32(inSpan, depthBuffer + slot));
        const __mmask8 nearer = _mm512_mask_cmpgt_epi64_mask(inSpan, depth, old);
        // Saturating: the depth kept is clamped to 32 bits as ClampDepth does.
        _mm256_mask_storeu_epi32(depthBuffer + slot, nearer, _mm512_cvtsepi64_epi32(depth));
        _mm256_mask_storeu_epi32(colourBuffer + slot, nearer, colour);
        drawn |= nearer;
        if (!drawThrough) continue;
        const auto shown = static_cast<__mmask8>(nearer & shownLanes[j]);
        if (shown == 0) continue;
        _mm256_mask_storeu_epi32(screenPixels + screenSlots[j], shown, colour);
        const Int x = lows[j];
        box.Mark(static_cast<int>(x + __builtin_ctz(shown)), static_cast<int>(rows[j]),
                 static_cast<int>(x + 31 - __builtin_clz(shown)), static_cast<int>(rows[j]));
      }
    }
    for (unsigned lanes = live & static_cast<__mmask8>(~narrow); lanes != 0; lanes &= lanes - 1) {
      const auto j = static_cast<std::size_t>(__builtin_ctz(lanes));
      if ((divided >> j) & 1u) {
        spans::RowSpan(t, trace, pixel, x1s[j], rows[j], z1s[j], x2s[j], z2s[j]);
        continue;
      }
      DrawWideSpan(t, trace, pixel,
                   {rows[j], rowBases[j], lows[j], highs[j], firsts[j], depthBases[j], steps[j],
                    reciprocals[j], halves[j]});
    }
  }
  // The narrow spans' screen side: each run leaves its colour as the pen,
  // shown or clipped away.
  if (t.drawThrough && drawn != 0) {
    trace.penSet = true;
    trace.pen = pixel;
  }
  if (box.Changed()) trace.Mark(box.left, box.top, box.right, box.bottom);
}

}  // namespace

bool WideTriangleRowsAvailable() {
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512vl");
  }();
  return available;
}

void DrawTriangleSpansWide(const DrawTarget& target, ScreenTrace& trace, std::uint32_t pixel,
                           int maxY, std::array<DepthPoint, 3> v, const RowShare& rows) {
  const DrawTarget t = target;
  ForEachTriangleRun(t, maxY, v, rows,
                     [&](const DepthPoint& a, const DepthPoint& b, const DepthPoint& c,
                         Int firstRow, Int lastRow, bool fast) {
                       if (!fast) {
                         DrawRowsOneByOne(t, trace, pixel, a, b, c, firstRow, lastRow, false);
                         return;
                       }
                       // Upper half: the top corner to the middle one; lower
                       // half: one past the middle to the bottom; the long
                       // edge serves both.
                       const EdgeSlopes along = EdgeSlopes::Of(a, c);
                       const Int upperTop = std::max<Int>(a.y, firstRow);
                       const Int middle = std::min<Int>(b.y, lastRow);
                       if (upperTop <= middle) {
                         DrawWideHalf(t, trace, pixel, EdgeSlopes::Of(a, b), along, upperTop,
                                      middle);
                       }
                       const Int lowerTop = std::max<Int>(Int{b.y} + 1, firstRow);
                       const Int bottom = std::min<Int>(c.y, lastRow);
                       if (lowerTop <= bottom) {
                         DrawWideHalf(t, trace, pixel, EdgeSlopes::Of(b, c), along, lowerTop,
                                      bottom);
                       }
                     });
}

}  // namespace platform::software

#pragma GCC diagnostic pop
