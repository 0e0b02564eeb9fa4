// The development sheet of one wall; see wall_development_drawing.h.
#include "drawings/wall_development_drawing.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "base/axis_letters.h"
#include "base/language.h"
#include "drawings/dimension_line.h"
#include "drawings/labels.h"
#include "drawings/log_caption.h"
#include "drawings/log_elevation.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_text.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/window_frame.h"
#include "model/geometry.h"
#include "model/log_inputs.h"
#include "model/output_settings.h"

namespace drawings {

namespace {

// Pen colours for SetDrawColor: the sheet colour serves the title, chains and border, and the
// other serves the opening outlines and their sizes.
constexpr int kSheetColour = 15;
constexpr int kOpeningColour = 12;
constexpr float kTitleHeight = 5.0f;
constexpr float kBubbleRadius = 5.0f;
constexpr float kBubbleCentreY = 7.0f;
constexpr float kBubbleTolerance = 0.02f;
constexpr int kBubblePoints = 19;
// Each chain has a base line y in sheet units and an offset handed to the dimension routine. The
// dowel chain at y 170 takes a positive offset; the two chains below the wall take negative ones.
constexpr float kAxisChainY = 32.0f;
constexpr float kAxisChainOffset = -17.0f;
constexpr float kOpeningChainY = 40.0f;
constexpr float kOpeningChainOffset = -7.0f;
constexpr float kDowelChainY = 170.0f;
constexpr float kDowelChainOffset = 7.0f;
constexpr float kOpeningDimensionOffset = 6.0f;
constexpr float kBorderRight = 277.0f;
constexpr float kBorderTop = 199.0f;

// Each call opens its own two-point polyline. The caller's BUF_ENDLINE ends the last one.
void Segment(float x1, float y1, float x2, float y2) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  graphics::BUF_POINT(x1, y1, 0.0f);
  graphics::BUF_POINT(x2, y2, 0.0f);
}

void Output() {
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
}

// The 0, 1 pair is the one DrawOpeningDimensions gives its width dimension. In every call here,
// divisor is the sheet scale S.
void Horizontal(float x1, float x2, float y, float offset, float shift, float divisor) {
  DrawDimension({x1, y}, {x2, y}, 0.0f, 1.0f, offset, shift, divisor, kDimensionPlain, "", 0, "");
}

// A circle of radius 5 around (x, 7) with the name filling the square of
// side 5 in its middle.
void Bubble(const std::string& name, float x) {
  const graphics::Point3 centre{x, kBubbleCentreY, 0.0f};
  graphics::BUF_ARC(centre, {1, 0, 0}, {0, 1, 0}, kBubbleRadius, 0.0f,
                    2.0f * std::numbers::pi_v<float>, kBubbleTolerance, kBubblePoints);
  graphics::BUF_ENDLINE();
  // With radius 5 and x = 100, the text box runs from x 97.5 to 102.5 and from y 4.5 to 9.5.
  const float half = kBubbleRadius / 2.0f;
  AddSheetText(name, x - half, kBubbleCentreY - half, kBubbleRadius, kBubbleRadius);
}

// Openings' sizes as the house drawing takes them.
struct OpeningBox {
  // s is in unscaled centimetres. The sheet-unit conversion happens in the callers, which multiply
  // by S.
  float s = 0.0f;  // left edge along the wall, cm
  float width = 0.0f;
  float z0 = 0.0f;
  float height = 0.0f;
};

OpeningBox BoxOf(const model::Project& project, int w, int k) {
  const model::WallFrame frame = model::WallGeometry(project, w);
  const model::Opening& opening = project.walls[w].openings[k];
  const model::OpeningSize size = model::OpeningSizeOf(project, opening);
  // The wall start projected on its own direction, plus the opening's offset. For example, a start
  // (300, 0) with direction (1, 0) and offset 120 gives s = 420.
  return {frame.x1 * frame.dirX + frame.y1 * frame.dirY + opening.offset, size.width,
          opening.sillHeight, size.height};
}

void Title(const model::Project& project, int w) {
  const WallLabels labels = WallLabel(project, w);
  // The Polish title carries the short label only. Every other language also gets the span label.
  const std::string text =
      base::Language() == base::kPolish
          ? "~Sciana " + labels.shortLabel
          : SheetWording("Стена ", "Wall ", "Wall ") + labels.shortLabel + "  " + labels.spanLabel;
  graphics::BUF_CLEAR();
  // Placed near the top border at y 199.
  AddSheetText(text, 100.0f, 192.0f, kTitleHeight, 45.0f);
  Output();
}

void ChainHeading(const std::string& text, float x, float y, float baseline) {
  graphics::BUF_CLEAR();
  AddSheetText(text, x, y, kTitleHeight, baseline);
  Output();
}

// The axis chain before its move by (X0, 0): bubbles and dimensions between
// the axes the wall spans, scaled. A wall running towards lower axis
// numbers gets its first bubble only.
void AxisChain(const model::Project& project, int w, float S) {
  const model::Wall& wall = project.walls[w];
  const model::WallFrame frame = model::WallGeometry(project, w);
  graphics::BUF_CLEAR();
  // A wall on one Y axis is chained along the X axes xFrom … xTo. For xFrom 2 and xTo 4 this gives
  // bubbles 2, 3 and 4 and the dimensions 2–3 and 3–4. A wall on a single node also lands here and
  // gets one bubble.
  if (wall.yFrom == wall.yTo) {
    const auto at = [&](int d) { return model::XAxisAt(project, d).position * S; };
    Bubble(std::to_string(wall.xFrom), at(wall.xFrom));
    for (int d = wall.xFrom + 1; d <= wall.xTo; ++d) {
      Horizontal(at(d - 1), at(d), kAxisChainY, kAxisChainOffset, 0.0f, S);
      Bubble(std::to_string(d), at(d));
    }
  } else if (wall.xFrom == wall.xTo) {
    const auto at = [&](int d) { return model::YAxisAt(project, d).position * S; };
    Bubble(base::AxisLetter(wall.yFrom), at(wall.yFrom));
    for (int d = wall.yFrom + 1; d <= wall.yTo; ++d) {
      Horizontal(at(d - 1), at(d), kAxisChainY, kAxisChainOffset, 0.0f, S);
      Bubble(base::AxisLetter(d), at(d));
    }
  } else {
    // A slanted wall gets one dimension between its two ends projected on its direction. Each
    // end's bubble is named by the Y axis letter followed by the X axis number.
    const float s1 = (frame.x1 * frame.dirX + frame.y1 * frame.dirY) * S;
    const float s2 = (frame.x2 * frame.dirX + frame.y2 * frame.dirY) * S;
    Horizontal(s1, s2, kAxisChainY, kAxisChainOffset, 0.0f, S);
    Bubble(base::AxisLetter(wall.yFrom) + std::to_string(wall.xFrom), s1);
    Bubble(base::AxisLetter(wall.yTo) + std::to_string(wall.xTo), s2);
  }
  // Left unmoved: the caller moves the list by (X0, 0) and outputs it.
  graphics::BUF_ENDLINE();
}

// A chain from the wall start s0 to each sorted offset in turn, each
// dimension a list of its own moved by (X0, 0).
template <std::size_t N>
void OffsetChain(std::array<float, N>& offsets, int count, float s0, float X0, float y,
                 float offset, float S) {
  // Only the first count entries are sorted and read, so count must not exceed N. The dimensions
  // measure consecutive gaps. For example, offsets 240 and 90 sort to 90 and 240, giving s0 →
  // s0+90 and then s0+90 → s0+240.
  std::sort(offsets.begin(), offsets.begin() + count);
  float q = s0;
  for (int k = 0; k < count; ++k) {
    const float x = s0 + offsets[static_cast<std::size_t>(k)];
    DrawDimensionBlock({q, y}, {x, y}, 0.0f, 1.0f, offset, 0.0f, S, kDimensionPlain, "", 0, "");
    graphics::BUF_MOVE(X0, 0.0f, 0.0f);
    graphics::OutputDisplayList();
    q = x;
  }
}

// A closed rectangle of five points, ending back at the origin.
void Border() {
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  graphics::BUF_POINT(0.0f, 0.0f, 0.0f);
  graphics::BUF_POINT(kBorderRight, 0.0f, 0.0f);
  graphics::BUF_POINT(kBorderRight, kBorderTop, 0.0f);
  graphics::BUF_POINT(0.0f, kBorderTop, 0.0f);
  graphics::BUF_POINT(0.0f, 0.0f, 0.0f);
  Output();
}

}  // namespace

// Coordinates are in sheet units from the wall's scaled plan origin. DrawWallDevelopment moves
// them by (X0, kDevelopmentBaseY).
void DrawOpeningOutline(const model::Project& project, int w, int k) {
  const float S = SheetScale();
  const OpeningBox box = BoxOf(project, w, k);
  const float x1 = box.s * S;
  const float x2 = (box.s + box.width) * S;
  const float y1 = box.z0 * S;
  const float y2 = (box.z0 + box.height) * S;
  graphics::BUF_CLEAR();
  Segment(x1, y1, x2, y1);
  Segment(x2, y1, x2, y2);
  Segment(x2, y2, x1, y2);
  Segment(x1, y2, x1, y1);
  graphics::BUF_ENDLINE();
}

void DrawOpeningDimensions(const model::Project& project, int w, int k) {
  const float S = SheetScale();
  const OpeningBox box = BoxOf(project, w, k);
  const float x1 = box.s * S;
  const float x2 = (box.s + box.width) * S;
  const float y1 = box.z0 * S;
  const float y2 = (box.z0 + box.height) * S;
  graphics::BUF_CLEAR();
  // Shift example: a width of 100 cm at S = 0.5 is 50 sheet units, so the shift is 7 − 25 = −18.
  // The height dimension below works the same way from 14.
  DrawDimension({x1, y1}, {x2, y1}, 0.0f, 1.0f, kOpeningDimensionOffset,
                7.0f - box.width * S / 2.0f, S, kDimensionPlain, "", 0, "");
  DrawDimension({x2, y1}, {x2, y2}, 1.0f, 0.0f, kOpeningDimensionOffset,
                14.0f - box.height * S / 2.0f, S, kDimensionPlain, "", 0, "");
  graphics::BUF_ENDLINE();
}

void DrawWallDevelopment(const model::Project& project, int w) {
  // Reset on every draw, so each sheet starts from the default dimension text height.
  DimTextHeight() = kDefaultDimTextHeight;
  graphics::DrawWindowFrame();
  graphics::SetDrawColor(kSheetColour);
  // Wall indices run from 1 and are capped at kMaxWalls. An index outside that range skips
  // everything down to the border.
  const int walls = std::min(project.nWalls, model::kMaxWalls);
  if (w >= 1 && w <= walls) {
    const float S = SheetScale();
    const model::WallFrame frame = model::WallGeometry(project, w);
    // s0 is the wall start measured along the wall and scaled. X0 moves it to x 55; for example,
    // s0 = 150 gives X0 = −95.
    const float s0 = (frame.x1 * frame.dirX + frame.y1 * frame.dirY) * S;
    const float X0 = kDevelopmentStartX - s0;

    Title(project, w);
    ChainHeading(SheetWording("Размеры по осям", "Axis dimensions", "Wymiary w osiach"), 5.0f,
                 22.0f, 45.0f);
    AxisChain(project, w, S);
    graphics::BUF_MOVE(X0, 0.0f, 0.0f);
    graphics::OutputDisplayList();

    // Only logs whose wall is w are drawn. Each is drawn as two lists, its elevation and its
    // caption, and both are moved to the same point. y is 50 plus the scaled height; for example,
    // z 20 at S 0.5 gives y 60.
    const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
    for (int i = 1; i <= logs; ++i) {
      const model::Log& log = project.logs[i];
      if (log.wall != w) continue;
      const model::LogFrame place = model::LogGeometry(project, i);
      const float x = X0 + (place.x * place.dirX + place.y * place.dirY) * S;
      const float y = kDevelopmentBaseY + place.z * S;
      DrawLogElevation(log);
      graphics::BUF_MOVE(x, y, 0.0f);
      graphics::OutputDisplayList();
      DrawLogCaptionInFreeSpan(project, i);
      graphics::BUF_MOVE(x, y, 0.0f);
      graphics::OutputDisplayList();
    }

    const model::Wall& wall = project.walls[w];
    const int openings = std::clamp(wall.nOpenings, 0, model::kMaxOpenings);
    // Log splits get no outline or sizes. The offset chain below still takes every opening, log
    // splits included.
    graphics::SetDrawColor(kOpeningColour);
    for (int k = 1; k <= openings; ++k) {
      if (wall.openings[k].openingKind == model::kLogSplit) continue;
      DrawOpeningOutline(project, w, k);
      graphics::BUF_MOVE(X0, kDevelopmentBaseY, 0.0f);
      graphics::OutputDisplayList();
      DrawOpeningDimensions(project, w, k);
      graphics::BUF_MOVE(X0, kDevelopmentBaseY, 0.0f);
      graphics::OutputDisplayList();
    }

    // Back to the sheet colour for the headings, chains and border.
    graphics::SetDrawColor(kSheetColour);
    ChainHeading(SheetWording("Размеры проемов", "Opening dimensions", "Rozstaw okien"), 5.0f,
                 35.0f, 40.0f);
    // The array is zero-filled; OffsetChain reads only the first `openings` entries.
    std::array<float, model::kMaxOpenings> offsets{};
    for (int k = 1; k <= openings; ++k)
      offsets[static_cast<std::size_t>(k - 1)] = wall.openings[k].offset * S;
    OffsetChain(offsets, openings, s0, X0, kOpeningChainY, kOpeningChainOffset, S);

    ChainHeading(SheetWording("Размеры по нагелям", "Dowel dimensions", "Rozstaw tybli"), 5.0f,
                 172.0f, 40.0f);
    const int dowels = std::clamp(wall.nDowels, 0, model::kMaxDowels);
    std::array<float, model::kMaxDowels> dowelOffsets{};
    for (int k = 1; k <= dowels; ++k)
      dowelOffsets[static_cast<std::size_t>(k - 1)] = wall.dowels[k].offset * S;
    OffsetChain(dowelOffsets, dowels, s0, X0, kDowelChainY, kDowelChainOffset, S);
  }
  // Drawn even for a wall index outside the walls.
  Border();
}

void DrawWallDevelopment() {
  // DevScale is copied to SheetScale on every draw, so a scale changed in the menu shows on the
  // next redraw.
  SheetScale() = model::TheOutputSettings().DevScale;
  DrawWallDevelopment(model::TheProject(), TheSheetState().currentWall);
}

}  // namespace drawings
