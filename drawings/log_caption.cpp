// Log caption; see log_caption.h.
#include "drawings/log_caption.h"

#include "base/number_format.h"
#include "drawings/labels.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"

namespace drawings {

namespace {

constexpr float kCaptionHeightShare = 0.6f;  // of the log's scaled height
constexpr float kCaptionCharWidth = 0.6f;    // of the character height

}  // namespace

std::string LogCaptionText(const model::Project& project, int i) {
  const model::Log& log = project.logs[i];
  std::string text = LogLabel(project, i);
  if (log.sameAs < 0) text += " (" + LogLabel(project, -log.sameAs) + ")";
  return text + "  " + base::FormatNumber(log.length, 1, 0);
}

void DrawLogCaption(const model::Project& project, int i) {
  const model::Log& log = project.logs[i];
  const float scale = SheetScale();
  const std::string text = LogCaptionText(project, i);
  const float n = static_cast<float>(text.size());
  const float length = log.length * scale;
  float th = log.courseHeight * scale * kCaptionHeightShare;
  float width = n * kCaptionCharWidth * th;
  if (width > length) {
    th = length / n;
    width = n * kCaptionCharWidth * th;
  }
  const graphics::Point3 origin{(length - width) / 2.0f, -th / 2.0f, 0.0f};
  graphics::BUF_CLEAR();
  graphics::BUF_TEXT(text, origin, {origin.x + width, origin.y, 0.0f},
                     {origin.x, origin.y + th, 0.0f}, 0);
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
