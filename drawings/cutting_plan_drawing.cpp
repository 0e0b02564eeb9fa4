// The cutting plan picture; see cutting_plan_drawing.h.
#include "drawings/cutting_plan_drawing.h"

#include <algorithm>
#include <vector>

#include "base/code_pages.h"
#include "base/language.h"
#include "base/number_format.h"
#include "drawings/cut_angle_labels.h"
#include "drawings/log_caption.h"
#include "drawings/log_elevation.h"
#include "drawings/mark_chains.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_text.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/window_frame.h"

namespace drawings {

namespace {

// The cut chain is drawn in this colour; the elevation, angle labels, captions, blank-end lines
// and summary use kSketchColour.
constexpr int kCutColour = 10;
constexpr int kSketchColour = 15;
constexpr float kRowStart = 25.0f;
// Pages run downward. The first page's top is y 270, and each further page lies 278 lower, so the
// second page's top is −8.
constexpr float kFirstPageTop = 270.0f;
constexpr float kPageStep = 278.0f;
// Each blank-end line runs 250 units down from its page's top.
constexpr float kEndLineDrop = 250.0f;
// A new page starts when less than 40 units are left above its lower limit.
constexpr float kPageRoom = 230.0f;
constexpr float kRowGap = 10.0f;
constexpr float kPlanTextHeight = 3.0f;
constexpr float kSummaryX = 50.0f;
constexpr float kSummaryFirst = 282.0f;
constexpr float kSummarySecond = 274.0f;
// π/4 rounded, so a round section of diameter w has area 0.785·w².
constexpr float kQuarterPi = 0.785f;
// Converts cm³ to m³.
constexpr float kCm3PerM3 = 1000000.0f;

// Each call adds its own two-point polyline to the open buffer. Callers clear and end the buffer
// themselves.
void Segment(float x1, float y1, float x2, float y2) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  graphics::BUF_POINT(x1, y1, 0.0f);
  graphics::BUF_POINT(x2, y2, 0.0f);
}

template <class Build>
void Placed(int colour, float x, float y, Build build) {
  graphics::SetDrawColor(colour);
  build();
  graphics::BUF_MOVE(x, y, 0.0f);
  graphics::OutputDisplayList();
}

// The rows of the plan going down the pages.
class PlanPages {
 public:
  PlanPages(const model::Project& project, float blankEnd)
      : project_(project),
        blankEnd_(blankEnd),
        rowStep_(2.0f * project.settings.sectionHeight * SheetScale() + kRowGap) {}

  // Each new page repeats the blank-end line that DrawCuttingPlan drew for the first page.
  void BlankEndLine() const {
    graphics::SetDrawColor(kSketchColour);
    graphics::BUF_CLEAR();
    Segment(blankEnd_, top_ - kEndLineDrop, blankEnd_, top_);
    graphics::BUF_ENDLINE();
    graphics::OutputDisplayList();
  }

  // Log i at p cm from the row's start.
  void Log(int i, float p) {
    // y_ moves only in EndRow, so only a row's first log can start a new page. The threshold is
    // top_ − 230, which is 40 on the first page. A row at y 34 moves to a new page whose top and
    // row are at −8.
    if (y_ < top_ - kPageRoom) {
      top_ -= kPageStep;
      y_ = top_;
      BlankEndLine();
    }
    // p is centimetres along the blank, scaled from kRowStart. For example, p 300 at scale 0.1
    // gives x 55.
    const float x = kRowStart + p * SheetScale();
    const model::Log& log = project_.logs[i];
    Placed(kCutColour, x, y_, [&] { DrawCutChain(log, -6.0f); });
    Placed(kSketchColour, x, y_, [&] { DrawLogElevation(log); });
    Placed(kSketchColour, x, y_, [&] { DrawCutAngleLabels(log); });
    Placed(kSketchColour, x, y_, [&] { DrawLogCaption(project_, i); });
  }

  // Runs even for a blank without logs, so such a blank still takes up a row.
  void EndRow() { y_ -= rowStep_; }

 private:
  const model::Project& project_;
  float blankEnd_;
  float rowStep_;
  float top_ = kFirstPageTop;
  float y_ = kFirstPageTop;
};

// Logs of blanks 1 … count in log order, grouped by blank: blank b's logs
// are order[starts[b]] … order[starts[b + 1] − 1].
struct BlankRows {
  // This holds count + 2 prefix sums. Index b holds the first position of blank b in order.
  std::vector<int> starts;
  std::vector<int> order;
};

// A counting sort keeps log order within each blank. Example: logs 1–4 with blanks 2, 1, 2, 0 and
// count 2 give starts 0, 0, 1, 3 and order 2, 1, 3. Blank 1 holds log 2, blank 2 holds logs 1 and
// 3, and log 4 is left out.
BlankRows LogsByBlank(const model::Project& project, int logs, int count) {
  BlankRows rows;
  rows.starts.assign(static_cast<std::size_t>(count) + 2, 0);
  for (int i = 1; i <= logs; ++i) {
    const int b = project.logs[i].blankNumber;
    // Logs with blankNumber 0 (unplaced), −1 (outside the course range) or above count belong to
    // no row.
    if (b >= 1 && b <= count) ++rows.starts[static_cast<std::size_t>(b) + 1];
  }
  for (std::size_t b = 1; b < rows.starts.size(); ++b) rows.starts[b] += rows.starts[b - 1];
  rows.order.resize(static_cast<std::size_t>(rows.starts.back()));
  // fill is the next free position for each blank, starting at that blank's prefix sum.
  std::vector<int> fill(rows.starts.begin(), rows.starts.end() - 1);
  for (int i = 1; i <= logs; ++i) {
    const int b = project.logs[i].blankNumber;
    if (b < 1 || b > count) continue;
    rows.order[static_cast<std::size_t>(fill[static_cast<std::size_t>(b)]++)] = i;
  }
  return rows;
}

// Both volumes are written with FormatNumber(…, 6, 3), between labels converted to code page 866.
std::string Volumes(const char* squared, const char* round, const char* unit, float v, float vr) {
  return base::ToCp866(squared) + base::FormatNumber(v, 6, 3) + base::ToCp866(round) +
         base::FormatNumber(vr, 6, 3) + base::ToCp866(unit);
}

}  // namespace

PlanSummary CuttingPlanSummary(const model::Project& project,
                               const CuttingPlanParameters& parameters,
                               const CuttingPlanFigures& figures) {
  const float total = parameters.BlankLength * static_cast<float>(figures.BlankCount);
  // PlannedLength counts every log in the course range, placed or not.
  const float waste = total - figures.PlannedLength;
  const float h = project.settings.sectionHeight;
  const float w = project.settings.sectionWidth;
  // The squared volume uses the h × w section; the round one takes w as the diameter. Example:
  // 8400 cm at h 20, w 15 gives 2.52 m³ squared and 0.785·8400·225/10⁶ ≈ 1.484 m³ round.
  const float V = total * h * w / kCm3PerM3;
  const float Vr = kQuarterPi * total * w * w / kCm3PerM3;
  const float Vw = waste * h * w / kCm3PerM3;
  const float Vrw = kQuarterPi * waste * w * w / kCm3PerM3;
  const std::string blanks = base::FormatInteger(figures.BlankCount, 3) + "x" +
                             base::FormatNumber(parameters.BlankLength, 3, 0) + "=" +
                             base::FormatNumber(total, 4, 0);
  const std::string longLogs = base::FormatInteger(figures.LongLogCount, 3);
  const std::string wasteCm = base::FormatNumber(waste, 4, 0);
  PlanSummary s;
  switch (base::Language()) {
    case base::kPolish:
      s.first = base::ToCp866("Bale surowe ") + blanks + " cm," +
                Volumes(" Kantowe ", " m3, Okr~ag~le ", " m3", V, Vr);
      // The second line gives the long-log count while any log is longer than a blank; otherwise
      // it gives the waste length and its volumes.
      s.second = figures.LongLogCount > 0
                     ? base::ToCp866("D~lugich bali ") + longLogs
                     : "Odpady" + std::string(13, ' ') + wasteCm + " cm," +
                           Volumes(" Kantowe ", " m3, Okr~ag~le ", " m3", Vw, Vrw);
      break;
    case base::kEnglish:
      s.first = "Blanks " + blanks + " cm," + Volumes(" Squared ", " m3, Round ", " m3", V, Vr);
      s.second = figures.LongLogCount > 0 ? "Long logs " + longLogs
                                          : "Waste" + std::string(13, ' ') + wasteCm + " cm," +
                                                Volumes(" Squared ", " m3, Round ", " m3", Vw, Vrw);
      break;
    // Every language value other than Polish and English gets the Russian texts.
    default:
      s.first = base::ToCp866("Заготовки ") + blanks + base::ToCp866(" см,") +
                Volumes(" Брус ", " куб.м, Круг ", " куб.м", V, Vr);
      s.second = figures.LongLogCount > 0
                     ? base::ToCp866("Длинных бревен ") + longLogs
                     : base::ToCp866("Отходы") + std::string(13, ' ') + wasteCm +
                           base::ToCp866(" см,") +
                           Volumes(" Брус ", " куб.м, Круг ", " куб.м", Vw, Vrw);
      break;
  }
  return s;
}

void DrawCuttingPlan(const model::Project& project, const CuttingPlanParameters& parameters,
                     const CuttingPlanFigures& figures) {
  graphics::DrawWindowFrame();
  // The plan's text height holds for the whole drawing. At the end it is set to
  // kDefaultDimTextHeight, not back to any earlier value.
  DimTextHeight() = kPlanTextHeight;
  const float scale = SheetScale();
  // For example, 25 + 0.1·600 puts the blank end at x 85.
  const float blankEnd = kRowStart + scale * parameters.BlankLength;
  PlanPages pages(project, blankEnd);

  graphics::SetDrawColor(kSketchColour);
  graphics::BUF_CLEAR();
  // PlanPages draws the blank-end line only on a new page, so the first page's line is drawn here.
  // The rule at y 280 spans x 25 to 215.
  Segment(blankEnd, kFirstPageTop - kEndLineDrop, blankEnd, kFirstPageTop);
  Segment(kRowStart, 280.0f, 215.0f, 280.0f);
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();

  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  // The clamps bound every index into project.logs and into the rows' vectors, whatever nLogs or
  // BlankCount hold.
  const int blanks = std::clamp(figures.BlankCount, 0, logs + 1);
  const BlankRows rows = LogsByBlank(project, logs, blanks);
  for (int b = 1; b <= blanks; ++b) {
    float p = 0.0f;
    const auto from = static_cast<std::size_t>(rows.starts[static_cast<std::size_t>(b)]);
    const auto to = static_cast<std::size_t>(rows.starts[static_cast<std::size_t>(b) + 1]);
    for (std::size_t k = from; k < to; ++k) {
      const int i = rows.order[k];
      pages.Log(i, p);
      // The next log starts after this one's length plus the gap, the same advance the packing
      // adds to its "used" length.
      p = p + project.logs[i].length + parameters.BlankGap;
    }
    pages.EndRow();
  }

  // In the second pass, each log longer than a blank and inside the course range gets a row of its
  // own at p 0.
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    if (log.length <= parameters.BlankLength || !InPlannedCourses(log, parameters)) continue;
    pages.Log(i, 0.0f);
    pages.EndRow();
  }

  const PlanSummary summary = CuttingPlanSummary(project, parameters, figures);
  graphics::SetDrawColor(kSketchColour);
  graphics::BUF_CLEAR();
  // Every language writes both lines, the figures with their units.
  AddSheetText(summary.first, kSummaryX, kSummaryFirst, 4.0f, 150.0f);
  AddSheetText(summary.second, kSummaryX, kSummarySecond, 4.0f,
               figures.LongLogCount > 0 ? 60.0f : 150.0f);
  graphics::BUF_ENDLINE();
  graphics::OutputDisplayList();
  DimTextHeight() = kDefaultDimTextHeight;
}

}  // namespace drawings
