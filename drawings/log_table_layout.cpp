// Sheets, rows and groups of the log tables; see log_table_layout.h.
#include "drawings/log_table_layout.h"

#include <algorithm>
#include <array>

#include "base/code_pages.h"
#include "base/language.h"
#include "base/number_format.h"
#include "drawings/labels.h"
#include "drawings/log_row.h"
#include "drawings/material_totals.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_text.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/window_frame.h"

namespace drawings {

namespace {

// Colour index used for everything drawn on the sheets: the frame, the headings, the group titles
// and the totals.
constexpr int kFrameColour = 15;
// The row reference lines fall 23 apart from this base. Slot 1 lies at 203 − 23 = 180 and slot 7
// at 203 − 161 = 42, in sheet coordinates.
constexpr float kFirstLine = 203.0f;
constexpr float kRowHeight = 23.0f;
constexpr float kFrameLeft = 10.0f;
constexpr float kFrameRight = 280.0f;
constexpr float kFrameBottom = 30.0f;
constexpr float kFrameTop = 200.0f;
// Nine rules bound a 9-unit heading band (200 to 191) and seven 23-unit rows below it, since 191 −
// 7 × 23 = 30, the frame bottom. Each row's slot line falls inside its own row.
constexpr std::array<float, 9> kRules{200, 191, 168, 145, 122, 99, 76, 53, 30};
// The first and last columns coincide with the frame's left and right edges, so they draw the
// frame's sides.
constexpr std::array<float, 5> kColumns{10, 80, 96, 105, 280};
constexpr float kHeadingBaseline = 195.0f;
constexpr float kHeadingHeight = 3.0f;
constexpr float kTitleX = 120.0f;
constexpr float kTitleRise = 2.0f;
constexpr float kTotalsStep = 7.0f;

// Each segment opens its own polyline in the current display list, with both points at z = 0.
void Segment(float x1, float y1, float x2, float y2) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  graphics::BUF_POINT(x1, y1, 0.0f);
  graphics::BUF_POINT(x2, y2, 0.0f);
}

struct Heading {
  const char* text;
  float x;
  float length;
};

struct HeadingSet {
  Heading positions, length, count, sketch;
};

// Column headings: Russian, English, Polish.
constexpr std::array<HeadingSet, 3> kHeadings{{
    {{"Позиция:", 42, 20}, {"Длина", 85, 10}, {"Шт.", 99, 5}, {"Схема", 164, 10}},
    {{"Positions:", 42, 20}, {"Length", 83, 12}, {"Pcs", 98, 6}, {"Sketch", 164, 12}},
    {{"Numery bali", 42, 20}, {"D~lugo~s~c", 83, 14}, {"Szt..", 98, 7}, {"Schemat bala", 164, 20}},
}};

// All headings share the baseline 195, inside the heading band between the rules at 200 and 191.
void AddHeading(const Heading& h) {
  AddSheetText(base::ToCp866(h.text), h.x, kHeadingBaseline, kHeadingHeight, h.length);
}

// Draws the title as a display list of its own: "Beams" for wall 0, otherwise the wall's labels.
// The text sits 2 units above the slot line y.
void GroupTitle(const model::Project& project, int wall, float y) {
  graphics::SetDrawColor(kFrameColour);
  graphics::BUF_CLEAR();
  if (wall == 0) {
    AddSheetText(SheetWording("Балки", "Beams", "Belke"), kTitleX, y + kTitleRise, 5.0f, 25.0f);
  } else {
    const WallLabels labels = WallLabel(project, wall);
    // The Polish title names the wall by its short label alone.
    const std::string text = base::Language() == base::kPolish
                                 ? "~Sciana " + labels.shortLabel
                                 : SheetWording("Стена ", "Wall ", "Wall ") + labels.shortLabel +
                                       "  " + labels.spanLabel;
    AddSheetText(text, kTitleX, y + kTitleRise, 5.0f, 45.0f);
  }
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
}

// Writes two lines, the second 7 units below the first. The second line's text length is 90 in
// Polish, whose line carries no round volume, and 130 in the other languages.
void GroupTotalsRows(const model::Project& project, int wall, const GroupTotals& totals, float y) {
  const bool beams = wall == 0;
  const MaterialVolumes volumes = VolumesOf(totals, project.settings);
  // Beams get an empty label; TotalsHeading uses no label on its beams branch.
  const std::string label = beams ? std::string() : WallLabel(project, wall).shortLabel;
  const float secondLength = base::Language() == base::kPolish ? 90.0f : 130.0f;
  graphics::SetDrawColor(kFrameColour);
  graphics::BUF_CLEAR();
  AddSheetText(TotalsHeading(beams, label), kTitleX, y + kTitleRise, 4.0f, beams ? 45.0f : 54.0f);
  AddSheetText(TotalsLine(beams, totals, volumes), kTitleX, y + kTitleRise - kTotalsStep, 4.0f,
               secondLength);
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
}

// One group: the title row (never the last row of a sheet), a row for every
// first log of a set of identical logs, the totals row.
void DrawGroup(const model::Project& project, int wall, TableSlot& at, const RepeatLists& repeats,
               bool captions) {
  // The title takes the next slot. If that slot is row 7, a second NextSlot leaves row 7 empty and
  // moves the title to row 1 of a new sheet.
  NextSlot(at);
  if (at.slot == kRowsPerSheet) NextSlot(at);
  GroupTitle(project, wall, SlotLine(at));
  // Logs are 1-based; the count is clamped to the table size, so a negative count draws no rows.
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    // Logs with sameAs ≤ 0 get no row, although GroupTotalsOf still counts them in the totals.
    if (log.wall != wall || log.sameAs <= 0) continue;
    NextSlot(at);
    DrawLogRow(project, i, at, repeats, captions);
  }
  // The totals take one slot for both of their lines, and may open a new sheet.
  NextSlot(at);
  GroupTotalsRows(project, wall, GroupTotalsOf(project, wall), SlotLine(at));
}

}  // namespace

// Sheet 1 is not shifted; sheet 3, for example, is shifted by −420.
float SheetShift(int k) { return -kSheetHeight * static_cast<float>(k - 1); }

// Example: slot 2 on sheet 2 gives 203 − 46 − 210 = −53.
float SlotLine(const TableSlot& at) {
  return kFirstLine - kRowHeight * static_cast<float>(at.slot) + SheetShift(at.sheet);
}

// A new sheet's frame is drawn the moment the sheet is entered, so each frame is output before
// that sheet's rows.
void NextSlot(TableSlot& at) {
  ++at.slot;
  if (at.slot > kRowsPerSheet) {
    at.slot = 1;
    ++at.sheet;
    DrawSheetFrame(at.sheet);
  }
}

// Everything here is built in sheet coordinates, and BUF_MOVE then shifts the whole list by
// SheetShift(k) before output.
void DrawSheetFrame(int k) {
  graphics::SetDrawColor(kFrameColour);
  graphics::BUF_CLEAR();
  for (float y : kRules) Segment(kFrameLeft, y, kFrameRight, y);
  for (float x : kColumns) Segment(x, kFrameBottom, x, kFrameTop);
  graphics::BUF_ENDLINE();
  // The language is clamped to 0 … 2 to index kHeadings, so out-of-range values fall back to the
  // first or last set.
  const int language = std::clamp(base::Language(), 0, 2);
  const HeadingSet& headings = kHeadings[static_cast<std::size_t>(language)];
  AddHeading(headings.positions);
  AddHeading(headings.length);
  AddHeading(headings.count);
  AddHeading(headings.sketch);
  // The sheet number is written as three digits below the frame's bottom edge.
  AddSheetText(base::FormatInteger(k, 3), 140.0f, 22.0f, 5.0f, 9.0f);
  graphics::BUF_MOVE(0.0f, SheetShift(k), 0.0f);
  graphics::OutputDisplayList();
}

// The wall groups 1 … nWalls are drawn first and the beams group 0 last. Because TableSlot starts
// on sheet 0, the first NextSlot opens sheet 1, and the last sheet reached becomes SheetCount.
void DrawLogTables(const model::Project& project) {
  graphics::DrawWindowFrame();
  SheetState& state = TheSheetState();
  const RepeatLists repeats = CollectRepeats(project);
  // Captions are shown only when DesignationSwitch is exactly 1.
  const bool captions = state.DesignationSwitch == 1;
  TableSlot at;
  const int walls = std::clamp(project.nWalls, 0, model::kMaxWalls);
  // The current wall is the groups' loop variable and ends at 0.
  for (state.currentWall = 1; state.currentWall <= walls; ++state.currentWall)
    DrawGroup(project, state.currentWall, at, repeats, captions);
  state.currentWall = 0;
  DrawGroup(project, 0, at, repeats, captions);
  state.SheetCount = at.sheet;
}

// Draws the tables of the program's current project.
void DrawLogTables() { DrawLogTables(model::TheProject()); }

}  // namespace drawings
