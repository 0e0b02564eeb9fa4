// The caption written inside a log's elevation on the development and the
// cutting plan: the log's label, the log it repeats, and its length.
#pragma once

#include <string>

#include "model/project.h"

namespace drawings {

// LogLabel(i), then " (" + LogLabel of the first equal log + ")" when log i
// repeats an earlier one, then two blanks and the length rounded to whole cm.
std::string LogCaptionText(const model::Project& project, int i);

// The caption centred on the log along and across, 0.6 of the log's scaled
// height tall, narrowed to 60 % of the log's length when it would be longer.
// A list of its own, in drawing units (the log from 0 to length × SheetScale).
void DrawLogCaption(const model::Project& project, int i);

// The widest stretch of log i's length (centimetres from its start) that no
// notch, opening cut or dowel hole takes, each of them widened by `margin`
// on either side.
struct LogSpan {
  float from = 0.0f;
  float to = 0.0f;
};
LogSpan LogFreeSpan(const model::Log& log, float margin);

// The caption of the development sheet: centred in the log's widest free
// stretch and narrowed to fit it, so that it crosses no notch outline or
// dowel line; centred on the log (DrawLogCaption) where no stretch leaves it
// a fifth of its height.
void DrawLogCaptionInFreeSpan(const model::Project& project, int i);

}  // namespace drawings
