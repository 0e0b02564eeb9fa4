// Openings and dowels placed through the menus by key scripts: every typed
// opening starts with the cursor on its left edge whatever the opening before
// it took, and what the design checks find is shown on the panel while the
// opening or dowel is kept as placed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/project.h"
#include "model/project_file_reader.h"
#include "support/reference_image.h"
#include "support/temp_directory.h"
#include "tests/app/headless_run.h"

namespace {

namespace t = kelmira::test_support;

std::string Repeat(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

// From the main menu: the openings menu's Create, the plan seen from above,
// the cursor moved near wall 4 (along X from (27, 393)) and the wall picked.
std::string OpeningsOnWallFour() {
  return "31V01B" + Repeat("{Up}", 40) + Repeat("{Right}", 25) + "W";
}

// A window of type 1 (100 x 100): base point at the wall's start, the cursor
// step kept, "1" pressed `presses` times, the cursor at x = `at`, sill 70.
std::string TypedOpening(int type, int presses, int at) {
  return std::to_string(type) + "K27{Enter}393{Enter}0{Enter}{Enter}" + Repeat("1", presses) + "K" +
         std::to_string(at) + "{Enter}393{Enter}70{Enter}";
}

std::unique_ptr<model::Project> Saved(const t::TempDirectory& dir, const std::string& name) {
  auto project = std::make_unique<model::Project>();
  std::string title;
  EXPECT_TRUE(model::ReadProject(dir.Read(name), *project, title).ok()) << name;
  return project;
}

bool HasOffset(const model::Wall& wall, float offset) {
  for (int k = 1; k <= wall.nOpenings; ++k) {
    if (wall.openings[k].offset == offset) return true;
  }
  return false;
}

// The window placed second, without pressing "1", lands where it lands when
// it is the only one, however often "1" moved the cursor round the first.
TEST(DesignChecksScript, EveryOpeningStartsWithTheCursorOnItsLeftEdge) {
  // Each run saves into a directory of its own: an existing file would be
  // asked about first.
  const std::string save = "{Esc}{Esc}41OUT{Enter}{Enter}";
  t::TempDirectory first;
  ASSERT_EQ(
      t::RunHeadless(first, " " + OpeningsOnWallFour() + TypedOpening(1, 0, 227) + save).status, 0);
  const auto alone = Saved(first, "OUT.DOM");
  ASSERT_EQ(alone->walls[4].nOpenings, 1);
  const float offset = alone->walls[4].openings[1].offset;
  EXPECT_EQ(offset, 200.0f);  // 227 from the wall's start at 27, by its left edge
  for (int presses : {1, 2, 3}) {
    SCOPED_TRACE(presses);
    t::TempDirectory dir;
    const t::HeadlessRun run =
        t::RunHeadless(dir, " " + OpeningsOnWallFour() + TypedOpening(1, presses, 427) +
                                TypedOpening(1, 0, 227) + save);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto both = Saved(dir, "OUT.DOM");
    ASSERT_EQ(both->walls[4].nOpenings, 2);
    EXPECT_TRUE(HasOffset(both->walls[4], offset));
  }
}

// In English: a door (type 2, 200 high) on a sill of 70 reaches above the
// last course (224) and overlaps the window placed before it; a dowel from
// 100 to 300 cm runs above the courses of the wall picked (none reaches 300). The panel
// warns, a key goes on, and both are saved as placed.
TEST(DesignChecksScript, WarningsOnThePanelAndNoRefusal) {
  t::TempDirectory dir;
  const std::string english = " {Ctrl-K}{Ctrl-K}";
  const std::string save = "41OUT{Enter}";  // English asks no title
  t::HeadlessRun run =
      t::RunHeadless(dir, english + OpeningsOnWallFour() + TypedOpening(1, 0, 227) +
                              TypedOpening(2, 0, 277) + "{Shot opening.png}x{Esc}{Esc}" + save);
  ASSERT_EQ(run.status, 0) << run.err;
  auto project = Saved(dir, "OUT.DOM");
  ASSERT_EQ(project->walls[4].nOpenings, 2);
  EXPECT_TRUE(HasOffset(project->walls[4], 250.0f));

  t::TempDirectory dowelDir;
  run = t::RunHeadless(dowelDir, english +
                                     "251WG27{Enter}100{Enter}0{Enter}{Enter}"
                                     "G27{Enter}100{Enter}100{Enter}G27{Enter}100{Enter}300{Enter}"
                                     "{Shot dowel.png}x{Esc}{Esc}{Esc}{Esc}" +
                                     save);
  ASSERT_EQ(run.status, 0) << run.err;
  project = Saved(dowelDir, "OUT.DOM");
  // The default house's two dowels and the new one, kept as placed.
  int dowels = 0;
  int reachingTo300 = 0;
  for (int w = 1; w <= project->nWalls; ++w) {
    for (int k = 1; k <= project->walls[w].nDowels; ++k) {
      ++dowels;
      reachingTo300 += project->walls[w].dowels[k].topHeight == 300.0f ? 1 : 0;
    }
  }
  EXPECT_EQ(dowels, 3);
  EXPECT_EQ(reachingTo300, 1);

  for (const char* name : {"opening", "dowel"}) {
    t::RgbImage shot;
    std::string error;
    const t::TempDirectory& from = std::string(name) == "opening" ? dir : dowelDir;
    ASSERT_TRUE(t::ReadPng(from.Path(std::string(name) + ".png"), shot, error)) << error;
    EXPECT_TRUE(t::MatchesReferenceImage(
        t::PanelRows(shot),
        std::string(KELMIRA_TEST_DATA) + "/app/fixtures/screens/warning_" + name + "_en.png"))
        << name;
  }
}

}  // namespace
