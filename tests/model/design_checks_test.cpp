// Design checks of openings and dowels on the default project: its own
// openings and dowels pass; an opening above the last course, over another
// opening or past the wall's ends and a dowel reaching more than half a
// course beyond the courses are found,
// each alone, and a log split is held only to the wall's ends.
#include "model/design_checks.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/default_project.h"
#include "model/opening_edits.h"
#include "model/table_additions.h"

namespace {

std::unique_ptr<model::Project> DefaultHouse() {
  auto project = std::make_unique<model::Project>();
  model::OutputSettings output;
  model::NewProject(*project, output);
  return project;
}

TEST(DesignChecks, TheDefaultHousePasses) {
  const auto project = DefaultHouse();
  for (int w = 1; w <= project->nWalls; ++w) {
    for (int k = 1; k <= project->walls[w].nOpenings; ++k) {
      EXPECT_EQ(model::OpeningWarnings(*project, w, k), 0) << w << "/" << k;
    }
    for (int k = 1; k <= project->walls[w].nDowels; ++k) {
      EXPECT_FALSE(model::DowelOutsideCourses(*project, w, k)) << w << "/" << k;
    }
  }
  // Nothing to check for what does not exist.
  EXPECT_EQ(model::OpeningWarnings(*project, 1, 99), 0);
  EXPECT_EQ(model::OpeningWarnings(*project, 0, 1), 0);
  EXPECT_FALSE(model::DowelOutsideCourses(*project, 1, 99));
}

TEST(DesignChecks, WallCourseHeightsFollowTheFamilyAndTheHalfLogs) {
  auto project = DefaultHouse();
  // Wall 1 (X=Const, family 1) lies in the lower family: its first course is
  // centred on 0; 16 courses of 14.
  const model::Wall& wall = project->walls[1];
  ASSERT_EQ(wall.firstCourse, 1);
  ASSERT_EQ(wall.lastCourse, 16);
  model::WallHeights h = model::WallCourseHeights(*project, 1);
  EXPECT_FLOAT_EQ(h.bottom, -7.0f);
  EXPECT_FLOAT_EQ(h.top, 217.0f);
  // Wall 4 (along X) lies half a course higher.
  h = model::WallCourseHeights(*project, 4);
  EXPECT_FLOAT_EQ(h.bottom, 0.0f);
  EXPECT_FLOAT_EQ(h.top, 224.0f);
  project->settings.halfBottomLog = 1;
  project->settings.halfTopLog = 1;
  EXPECT_FLOAT_EQ(model::WallCourseHeights(*project, 1).bottom, 0.0f);
  EXPECT_FLOAT_EQ(model::WallCourseHeights(*project, 4).top, 217.0f);
}

struct OpeningCase {
  const char* what;
  model::Opening opening;
  int warnings;
};

TEST(DesignChecks, OpeningsAddedToWallOne) {
  // Wall 1 runs 370 long (from y 30 to 400) and holds a window (type 1,
  // 100 x 100) from 100 to 200 along it, sill 100.
  const OpeningCase cases[] = {
      {"window clear of the other", model::TypedOpening(1, 230.0f, 1, 100.0f, 60.0f), 0},
      {"door reaching above the last course", model::TypedOpening(2, 230.0f, 1, 100.0f, 60.0f),
       model::kOpeningAboveWall},
      {"top on the last course's upper edge", model::CornerOpening(-1, 250, 117, 300, 217, 0), 0},
      {"small window over the window", model::TypedOpening(3, 150.0f, 1, 50.0f, 120.0f),
       model::kOpeningOverlaps},
      {"window beside it, edge to edge", model::TypedOpening(1, 200.0f, 1, 100.0f, 100.0f), 0},
      {"window below it", model::TypedOpening(3, 120.0f, 1, 50.0f, 10.0f), 0},
      {"past the end", model::TypedOpening(1, 300.0f, 1, 100.0f, 60.0f),
       model::kOpeningPastWallEnds},
      {"before the start", model::TypedOpening(3, -10.0f, 1, 50.0f, 60.0f),
       model::kOpeningPastWallEnds},
      {"all three", model::CornerOpening(-1, 150.0f, 120.0f, 400.0f, 300.0f, 0.0f),
       model::kOpeningAboveWall | model::kOpeningOverlaps | model::kOpeningPastWallEnds},
      {"log split through the window", model::LogSplitAt(150.0f, 126.0f, 14.0f), 0},
      {"log split past the end", model::LogSplitAt(380.0f, 126.0f, 14.0f),
       model::kOpeningPastWallEnds},
  };
  for (const OpeningCase& c : cases) {
    auto project = DefaultHouse();
    ASSERT_EQ(model::AddOpening(*project, 1, c.opening), model::Status::Ok);
    const int k = project->walls[1].nOpenings;
    EXPECT_EQ(model::OpeningWarnings(*project, 1, k), c.warnings) << c.what;
    // The window the new opening overlaps is told the same.
    const bool overlaps = (c.warnings & model::kOpeningOverlaps) != 0;
    EXPECT_EQ((model::OpeningWarnings(*project, 1, 1) & model::kOpeningOverlaps) != 0, overlaps)
        << c.what;
  }
}

TEST(DesignChecks, DowelsOutsideTheCourses) {
  const struct {
    model::Dowel dowel;
    bool outside;
  } cases[] = {
      {{50.0f, -7.0f, 217.0f}, false},  // the whole wall
      {{50.0f, 217.0f, -7.0f}, false},  // given top first
      {{50.0f, 87.0f, 224.0f}, false},  // into what lies on the wall, up to half a course
      {{50.0f, 87.0f, 224.5f}, true},   // further
      {{50.0f, 87.0f, 300.0f}, true},   // far above the last course
      {{50.0f, -14.5f, 87.0f}, true},   // below the first
  };
  for (const auto& c : cases) {
    auto project = DefaultHouse();
    ASSERT_EQ(model::AddDowel(*project, 1, c.dowel), model::Status::Ok);
    EXPECT_EQ(model::DowelOutsideCourses(*project, 1, project->walls[1].nDowels), c.outside)
        << c.dowel.bottomHeight << ".." << c.dowel.topHeight;
  }
}

}  // namespace
