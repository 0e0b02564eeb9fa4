// Fixture of the sketch and label tests: a project of their own on the heap,
// an empty display list, sketch scale 1 and dimension text height 5, and the
// shared settings (axis letters, language, scale, text height) put back after.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/axis_letters.h"
#include "base/language.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"
#include "model/project.h"
#include "support/display_list_capture.h"

namespace kelmira::test_support {

class SketchTest : public testing::Test {
 protected:
  void SetUp() override {
    savedLetters_ = base::AxisLetters();
    savedLanguage_ = base::Language();
    savedScale_ = drawings::SheetScale();
    savedTextHeight_ = drawings::DimTextHeight();
    drawings::SheetScale() = 1.0f;
    drawings::DimTextHeight() = 5.0f;
    graphics::ResetDisplayList();
    project = std::make_unique<model::Project>();
  }

  void TearDown() override {
    base::AxisLetters() = savedLetters_;
    base::Language() = savedLanguage_;
    drawings::SheetScale() = savedScale_;
    drawings::DimTextHeight() = savedTextHeight_;
    graphics::ResetDisplayList();
  }

  // Log 1 of the project, `length` long and `height` high, no cuts.
  model::Log& OneLog(float length, float height) {
    project->nLogs = 1;
    model::Log& log = project->logs[1];
    log = model::Log{};
    log.length = length;
    log.courseHeight = height;
    log.sectionWidth = height;
    return log;
  }

  static void AddCut(model::Log& log, bool top, float position, float width, float depth,
                     int cutKind, float angle = 0.0f) {
    int& count = top ? log.nTopCuts : log.nBottomCuts;
    auto& cuts = top ? log.topCuts : log.bottomCuts;
    count += 1;
    cuts[count] = {position, angle, width, depth, cutKind};
  }

  std::unique_ptr<model::Project> project;

 private:
  std::string savedLetters_;
  int savedLanguage_ = 0;
  float savedScale_ = 0.0f;
  float savedTextHeight_ = 0.0f;
};

struct XY {
  float x = 0.0f;
  float y = 0.0f;
};

inline constexpr float kTolerance = 1e-4f;

// The line has this type and exactly these points (z = 0), within kTolerance.
inline testing::AssertionResult LineIs(const CapturedLine& line, int type,
                                       const std::vector<XY>& points) {
  bool same = line.type == type && line.points.size() == points.size();
  for (std::size_t k = 0; same && k < points.size(); ++k) {
    same = std::abs(line.points[k].x - points[k].x) <= kTolerance &&
           std::abs(line.points[k].y - points[k].y) <= kTolerance && line.points[k].z == 0.0f;
  }
  if (same) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "actual " << line << "\nexpected type " << type << ":";
  for (const XY& p : points) failure << " (" << p.x << ", " << p.y << ")";
  return failure;
}

inline bool Near(const graphics::Point3& p, XY q) {
  return std::abs(p.x - q.x) <= kTolerance && std::abs(p.y - q.y) <= kTolerance;
}

// The text box p0 (origin), p1 (baseline end), p2 (top) within kTolerance.
inline testing::AssertionResult TextIs(const CapturedText& text, const std::string& string, XY p0,
                                       XY p1, XY p2) {
  if (text.text == string && Near(text.p0, p0) && Near(text.p1, p1) && Near(text.p2, p2)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "actual \"" << text.text << "\" " << PointText(text.p0) << " " << PointText(text.p1)
         << " " << PointText(text.p2) << "\nexpected \"" << string << "\" (" << p0.x << ", " << p0.y
         << ") (" << p1.x << ", " << p1.y << ") (" << p2.x << ", " << p2.y << ")";
}

}  // namespace kelmira::test_support
