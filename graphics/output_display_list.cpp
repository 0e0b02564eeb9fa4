// Display-list output by mode; see output_display_list.h.
#include "graphics/output_display_list.h"

#include <algorithm>
#include <array>

#include "graphics/device_output.h"
#include "graphics/display_list.h"
#include "graphics/platform_keys.h"
#include "graphics/primitives.h"
#include "graphics/view_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_output.h"
#include "ui/platform/stroke_font_text.h"

namespace graphics {

namespace {

std::array<ListRoutineProc, kOutputModes> listRoutines{};

void ReplayPolyline(const LineInfo& info, int listColour) {
  const int n = info.last - info.start + 1;
  if (n < 1 || info.start < 1) return;
  if (n == 1) {
    const Point3 p = BUF_GET(info.start);
    DrawMarker(p.x, p.y, p.z);
    return;
  }
  if (info.type == kLineSegments) {
    for (int k = info.start; k + 1 <= info.last; k += 2) {
      const Point3 a = BUF_GET(k);
      const Point3 b = BUF_GET(k + 1);
      WorldMoveTo(a.x, a.y, a.z);
      WorldLineTo(b.x, b.y, b.z);
    }
    return;
  }
  if (info.type == kLineQuad && n >= 4) {
    DrawQuad(BUF_GET(info.start), BUF_GET(info.start + 1), BUF_GET(info.start + 2),
             BUF_GET(info.start + 3));
    // A shaded face leaves its shade as the device colour; the rest of the
    // list is drawn in the list's colour.
    if (TheDrawingSettings().fillMode != 0) platform::SetColor(listColour);
    return;
  }
  const Point3 first = BUF_GET(info.start);
  WorldMoveTo(first.x, first.y, first.z);
  for (int k = info.start + 1; k <= info.last; ++k) {
    const Point3 p = BUF_GET(k);
    WorldLineTo(p.x, p.y, p.z);
  }
}

platform::TextPoint PixelOf(const Point3& p) {
  const Pixel3 q = WorldToPixel(p.x, p.y, p.z);
  return {static_cast<float>(q.x), static_cast<float>(q.y), 0.0f};
}

void Widen(ViewRect& r, const Point3& world) {
  const Point3 v = WorldToView(world.x, world.y, world.z);
  r.x1 = std::min(r.x1, v.x);
  r.y1 = std::min(r.y1, v.y);
  r.x2 = std::max(r.x2, v.x);
  r.y2 = std::max(r.y2, v.y);
}

}  // namespace

PictureProc OutputDisplayList = KernelOutputDisplayList;

void SetListRoutine(int mode, ListRoutineProc routine) {
  if (mode >= 0 && mode < kOutputModes) listRoutines[static_cast<std::size_t>(mode)] = routine;
}

void ScreenReplay() {
  const DisplayList& d = TheDisplayList();
  const int listColour = CurrentDrawColour();
  for (int i = 1; i <= d.committedCount; ++i) {
    if (KeyWaiting()) return;
    ReplayPolyline(BUF_LINEINFO(i), listColour);
  }
  platform::SetLineStyle(0, 0, 1);
  {
    const platform::ScopedTextStrokeOut strokes(platform::ScreenStrokeOut3);
    for (int j = 1; j <= d.textCount; ++j) {
      if (KeyWaiting()) break;
      const ListText& t = BUF_GETTEXT(j);
      platform::DrawText(t.Text(), PixelOf(t.p0), PixelOf(t.p1), PixelOf(t.p2), t.character);
    }
  }
  platform::SetLineStyle(0, 0, 1);
}

void AccumulateExtents() {
  const DisplayList& d = TheDisplayList();
  DrawingSettings& s = TheDrawingSettings();
  ViewRect& r = s.extents;
  if (s.extentsFirstPoint) {
    Point3 seed{};
    bool seeded = false;
    if (d.polylineCount > 0 && d.pointCount > 0) {
      seed = BUF_GET(1);
      seeded = true;
    } else if (d.textCount > 0) {
      seed = BUF_GETTEXT(1).p0;
      seeded = true;
    }
    if (seeded) {
      const Point3 v = WorldToView(seed.x, seed.y, seed.z);
      r = {v.x, v.y, v.x, v.y};
      s.extentsFirstPoint = false;
    }
  }
  if (s.extentsFirstPoint) return;
  for (int k = 1; k <= d.pointCount; ++k) Widen(r, BUF_GET(k));
  for (int j = 1; j <= d.textCount; ++j) {
    const ListText& t = BUF_GETTEXT(j);
    Widen(r, t.p0);
    Widen(r, t.p1);
    Widen(r, t.p2);
    Widen(r, {t.p1.x + t.p2.x - t.p0.x, t.p1.y + t.p2.y - t.p0.y, t.p1.z + t.p2.z - t.p0.z});
  }
}

ViewRect MeasureExtents() {
  DrawingSettings& s = TheDrawingSettings();
  s.extents = {0.0f, 0.0f, 420.0f, 300.0f};
  s.extentsFirstPoint = true;
  s.OutputMode = kOutputMeasure;
  WID_RIS();
  s.OutputMode = kOutputScreen;
  return s.extents;
}

void KernelOutputDisplayList() {
  DrawingSettings& s = TheDrawingSettings();
  const int mode = s.OutputMode;
  if (mode == kOutputMeasure) {
    AccumulateExtents();
    return;
  }
  // Read before the replay: shaded faces change the device colour.
  const int pen = CurrentDrawColour();
  const int hueFamily = s.hueFamily;
  ScreenReplay();
  if (mode == kOutputDevice) {
    s.deviceColour = pen;
    OutputListToDevice();
  } else if (mode > kOutputDevice && mode < kOutputModes) {
    const ListRoutineProc routine = listRoutines[static_cast<std::size_t>(mode)];
    if (routine != nullptr) routine(pen);
  } else {
    return;
  }
  // Devices and writers select colours of their own (the device colour, 15
  // when they end a list). A picture sets its colour once for a whole group
  // of lists, so the next list must find the colour it set, or every list but
  // the first of a group would be written in the writer's colour.
  SetDrawColor(pen);
  s.hueFamily = hueFamily;
}

void ResetOutputHooks() {
  OutputDisplayList = KernelOutputDisplayList;
  listRoutines.fill(nullptr);
}

}  // namespace graphics
