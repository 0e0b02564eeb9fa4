// Log caption; see log_caption.h.
#include "drawings/log_caption.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/number_format.h"
#include "drawings/labels.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"

namespace drawings {

namespace {

constexpr float kCaptionHeightShare = 0.6f;  // of the log's scaled height
constexpr float kCaptionCharWidth = 0.6f;    // of the character height
constexpr float kCaptionClearance = 0.5f;    // sheet units kept free beside a notch or dowel

}  // namespace

std::string LogCaptionText(const model::Project& project, int i) {
  const model::Log& log = project.logs[i];
  std::string text = LogLabel(project, i);
  if (log.sameAs < 0) text += " (" + LogLabel(project, -log.sameAs) + ")";
  return text + "  " + base::FormatNumber(log.length, 1, 0);
}

namespace {

void AddCaption(const std::string& text, float centre, float th) {
  const float width = static_cast<float>(text.size()) * kCaptionCharWidth * th;
  const graphics::Point3 origin{centre - width / 2.0f, -th / 2.0f, 0.0f};
  graphics::BUF_CLEAR();
  graphics::BUF_TEXT(text, origin, {origin.x + width, origin.y, 0.0f},
                     {origin.x, origin.y + th, 0.0f}, 0);
  graphics::BUF_ENDLINE();
}

}  // namespace

void DrawLogCaption(const model::Project& project, int i) {
  const model::Log& log = project.logs[i];
  const float scale = SheetScale();
  const std::string text = LogCaptionText(project, i);
  const float n = static_cast<float>(text.size());
  const float length = log.length * scale;
  float th = log.courseHeight * scale * kCaptionHeightShare;
  if (n * kCaptionCharWidth * th > length) th = length / n;
  AddCaption(text, length / 2.0f, th);
}

LogSpan LogFreeSpan(const model::Log& log, float margin) {
  std::vector<LogSpan> taken;
  const auto cuts = [&](const auto& table, int count) {
    for (int k = 1; k <= std::min(count, model::kMaxCuts); ++k) {
      const model::Cut& cut = table[k];
      const float half = std::fabs(cut.width) / 2.0f;
      taken.push_back({cut.position - half - margin, cut.position + half + margin});
    }
  };
  cuts(log.bottomCuts, log.nBottomCuts);
  cuts(log.topCuts, log.nTopCuts);
  for (int k = 1; k <= std::min(log.nDowelHoles, model::kMaxDowelHoles); ++k) {
    taken.push_back({log.dowelHoles[k] - margin, log.dowelHoles[k] + margin});
  }
  std::sort(taken.begin(), taken.end(),
            [](const LogSpan& a, const LogSpan& b) { return a.from < b.from; });
  LogSpan widest{0.0f, 0.0f};
  float free = 0.0f;  // start of the span not yet taken
  for (const LogSpan& t : taken) {
    if (t.from - free > widest.to - widest.from) widest = {free, t.from};
    free = std::max(free, t.to);
  }
  if (log.length - free > widest.to - widest.from) widest = {free, log.length};
  return widest;
}

void DrawLogCaptionInFreeSpan(const model::Project& project, int i) {
  const model::Log& log = project.logs[i];
  const float scale = SheetScale();
  if (scale <= 0.0f) return DrawLogCaption(project, i);
  // A blank of half a sheet unit beside every notch, opening cut and dowel.
  const LogSpan span = LogFreeSpan(log, kCaptionClearance / scale);
  const std::string text = LogCaptionText(project, i);
  const float n = static_cast<float>(text.size());
  const float room = (span.to - span.from) * scale;
  float th = log.courseHeight * scale * kCaptionHeightShare;
  if (n * kCaptionCharWidth * th > room) th = room / (n * kCaptionCharWidth);
  // Where no span leaves room for a caption a fifth of the usual height, it
  // stays centred on the log as before.
  if (th < log.courseHeight * scale * kCaptionHeightShare / 5.0f) return DrawLogCaption(project, i);
  AddCaption(text, (span.from + span.to) / 2.0f * scale, th);
}

}  // namespace drawings
