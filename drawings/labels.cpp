// Axis, wall and log labels; see labels.h.
#include "drawings/labels.h"

#include "base/axis_letters.h"
#include "base/code_pages.h"
#include "base/language.h"

namespace drawings {

namespace {

// Plain decimal digits with no padding, for example 12.
std::string Number(int value) { return std::to_string(value); }

std::string BeamLetter() {
  // The letter is converted to code page 866, so it matches the other label texts.
  return base::Language() == base::kRussian ? base::ToCp866("Б") : std::string("B");
}

}  // namespace

WallLabels WallLabel(const model::Project& project, int w) {
  // The index is checked against both nWalls and the table capacity.
  if (w < 1 || w > project.nWalls || w > model::kMaxWalls) return {"?", "[?]"};
  const model::Wall& wall = project.walls[w];
  // A wall whose both ends share a Y axis is named by that axis's letter; this test runs before
  // the X-axis test.
  if (wall.yFrom == wall.yTo) {
    const std::string letter = base::AxisLetter(wall.yFrom);
    return {letter, "[" + letter + Number(wall.xFrom) + "-" + Number(wall.xTo) + "]"};
  }
  if (wall.xFrom == wall.xTo) {
    const std::string number = Number(wall.xFrom);
    return {number,
            "[" + number + base::AxisLetter(wall.yFrom) + "-" + base::AxisLetter(wall.yTo) + "]"};
  }
  const std::string start = base::AxisLetter(wall.yFrom) + Number(wall.xFrom);
  return {start, "[" + start + "-" + base::AxisLetter(wall.yTo) + Number(wall.xTo) + "]"};
}

std::string LogLabel(const model::Project& project, int i) {
  if (i < 1 || i > project.nLogs || i > model::kMaxLogs) return "?";
  const model::Log& log = project.logs[i];
  // For a log on wall 0, pieceNumber serves as the beam's number.
  if (log.wall == 0) return BeamLetter() + Number(log.pieceNumber);
  return WallLabel(project, log.wall).shortLabel + "-" + Number(log.course) + "-" +
         Number(log.pieceNumber);
}

}  // namespace drawings
