// Angle marks of a log's slanted notches on the log sheets: the angle written
// above each notch, and a small plan-like view of the log in which every
// slanted notch is drawn as a line turned by its angle.
#pragma once

#include <string>

#include "model/project.h"

namespace drawings {

// Notches turned by less than this (degrees) count as square and get no mark.
inline constexpr float kSmallestMarkedAngle = 0.1f;
inline constexpr float kAngleLabelHeight = 1.8f;
inline constexpr float kAngleLabelCharWidth = 1.2f;

// The label of one angle: one decimal, at least 3 wide, and a backtick.
std::string CutAngleText(float angle);

// For each top cut, then each bottom cut, turned by at least 0.1°: its angle
// written horizontally, its left edge centred on (position, courseHeight) ×
// SheetScale. A list of its own.
void DrawCutAngleLabels(const model::Log& log);

// The log as a rectangle of its length by its course height, and through the
// centre of each slanted cut a line turned by the cut's angle with a short
// line along the log; log coordinates scaled by SheetScale. A list of its own.
void DrawCutAngleView(const model::Log& log);

}  // namespace drawings
