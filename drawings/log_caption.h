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

}  // namespace drawings
