// The display list read back as plain values, for tests that check exactly
// which lines and texts a drawing routine produced.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "graphics/geometry.h"

namespace kelmira::test_support {

struct CapturedLine {
  int type = 0;
  std::vector<graphics::Point3> points;
};

struct CapturedText {
  std::string text;  // code page 866
  graphics::Point3 p0, p1, p2;
};

struct CapturedList {
  std::vector<CapturedLine> lines;  // the committed polylines, in order
  std::vector<CapturedText> texts;
};

// Reads the committed polylines and the texts of the current list.
CapturedList CaptureDisplayList();

// "(x, y, z)"
std::string PointText(const graphics::Point3& p);
std::ostream& operator<<(std::ostream& out, const CapturedLine& line);
std::ostream& operator<<(std::ostream& out, const CapturedList& list);

}  // namespace kelmira::test_support
