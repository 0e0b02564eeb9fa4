// The undo history of the input half: compact copies that give back exactly
// what was copied, parts shared between successive copies, changes named from
// the difference, and the history's stepping, dropping and depth.
#include "model/project_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/default_project.h"
#include "model/input_change.h"
#include "model/input_copy.h"
#include "model/project.h"
#include "model/project_file_writer.h"
#include "model/table_additions.h"

namespace model {
namespace {

// Two walls on a 3 × 2 grid, with a tier more, openings of every kind, a
// dowel, a beam and a fourth opening type.
std::unique_ptr<Project> SmallHouse() {
  // Starts from NewProject's content, then zeroes the axis, wall and beam counts so each addition
  // below lands at index 1 onward, which fixes the numbers the tests rely on: X axes 1 to 3, Y
  // axes 1 and 2, walls 1 and 2, beam 1. The opening types are not cleared, so "Attic" becomes
  // type 4.
  auto p = std::make_unique<Project>();
  NewProject(*p);
  p->nXAxes = 0;
  p->nYAxes = 0;
  p->nWalls = 0;
  p->nBeams = 0;
  AddXAxis(*p, 0.0f, 1);
  AddXAxis(*p, 300.0f);
  AddXAxis(*p, 600.0f, -1);
  AddYAxis(*p, 0.0f, 1);
  AddYAxis(*p, 400.0f, -1);
  // The arguments after the project are family, axis, from and to, as the wall tests read them:
  // wall 1 is family 1 on X axis 1 from Y axis 1 to 2, and wall 2 is family 2 on Y axis 1 from X
  // axis 1 to 3.
  AddAxisWall(*p, 1, 1, 1, 2);
  AddAxisWall(*p, 2, 1, 1, 3);
  // A new axis wall already holds one tier, so this tier is tier 2 of wall 1, the one the change
  // cases edit and delete.
  AddTier(*p, 1, Tier{.lowerCourse = 17, .upperCourse = 20});
  AddOpening(*p, 1, Opening{.offset = 100.0f, .sillHeight = 70.0f, .openingKind = 1});
  // Wall 2 gets a free opening as opening 1 and a log split as opening 2. The change cases depend
  // on that order when they move or drop "log split" 2.
  AddOpening(*p, 2, Opening{.offset = 50.0f, .openingKind = kFreeOpening, .width = 90.0f});
  AddOpening(*p, 2, Opening{.offset = 250.0f, .sillHeight = 28.0f, .openingKind = kLogSplit});
  AddDowel(*p, 2, Dowel{.offset = 150.0f, .bottomHeight = 20.0f, .topHeight = 100.0f});
  AddBeam(*p, Beam{.direction = 1, .fixedCoordinate = 300.0f, .height = 280.0f, .axis2 = 2});
  AddOpeningType(*p, 60.0f, 40.0f, "Attic");
  return p;
}

// Two projects count as equal when WriteProject renders them to the same text. "t" is passed as
// its second argument.
std::string FileOf(const Project& p) { return WriteProject(p, "t"); }

TEST(InputCopy, RestoreGivesBackTheInputHalfOverAnyOtherProject) {
  const auto house = SmallHouse();
  const InputCopy copy = CopyInput(*house);
  // A project with more of everything, and a wall with leftovers past its
  // counts, is overwritten whole.
  auto other = SmallHouse();
  // The target gets a third wall. Then wall 1's opening count is set to 0 while its opening record
  // stays in slot 1. A setting changes as well. The restore must undo all three.
  AddAxisWall(*other, 1, 3, 1, 2);
  other->walls[1].nOpenings = 0;  // the opening stays in the table past the count
  other->settings.notchMode = 1;
  RestoreInput(copy, *other);
  EXPECT_EQ(FileOf(*other), FileOf(*house));
  // Wall 1's opening comes back with the copied count of 1 and its offset.
  EXPECT_EQ(other->walls[1].openings[1].offset, 100.0f);
  // The extra wall 3 is not just hidden by the wall count: its tier count is reset.
  EXPECT_EQ(other->walls[3].nTiers, 0);
  // Slots past a count are reset to defaults, not left as they were in the target.
  EXPECT_EQ(other->walls[2].openings[3].offset, 0.0f);  // past the count: default
  EXPECT_TRUE(SameInput(CopyInput(*other), copy));
}

TEST(InputCopy, PartsEqualToThePreviousCopyAreShared) {
  auto house = SmallHouse();
  const InputCopy before = CopyInput(*house);
  // Only wall 2 changes, so every other part of the second copy can be taken from the first.
  house->walls[2].dowels[1].topHeight = 120.0f;
  const InputCopy after = CopyInput(*house, &before);
  // The copy's walls are indexed from 0, so walls[0] is wall 1. Its part is the same handle in
  // both copies, while the edited wall 2 gets a new one.
  EXPECT_EQ(after.walls[0], before.walls[0]);
  EXPECT_NE(after.walls[1], before.walls[1]);
  EXPECT_EQ(after.xAxes, before.xAxes);
  EXPECT_EQ(after.settings, before.settings);
  // What the second copy costs beside the first is about one wall part.
  const std::size_t own = OwnBytes(after, &before);
  EXPECT_LT(own, OwnBytes(after, nullptr));
  EXPECT_GE(own, after.walls[1]->size());
  EXPECT_LT(own, after.walls[1]->size() + 512);
}

// Each case holds a label for the failure message, an edit applied to a fresh house, and the
// change that edit must be reported as.
struct ChangeCase {
  const char* what;
  void (*edit)(Project&);
  InputChange expected;
};

TEST(InputChange, NamesTheObjectItsNumberAndWhatHappened) {
  using enum ChangedObject;
  using enum ChangeAction;
  // The expected value lists object, action, wall and number. Objects inside a wall carry their
  // wall, and whole-project objects have wall 0. Moving an axis reads as kMoved, while changing
  // its side reads as kChanged. An opening whose kind is kLogSplit is reported as a log split. A
  // one-character rename still counts as a type change.
  const ChangeCase cases[] = {
      {"x axis moved", [](Project& p) { p.xAxes[2].position = 320.0f; }, {kXAxis, kMoved, 0, 2}},
      {"y axis side", [](Project& p) { p.yAxes[1].side = 0; }, {kYAxis, kChanged, 0, 1}},
      {"x axis added", [](Project& p) { AddXAxis(p, 900.0f); }, {kXAxis, kAdded, 0, 4}},
      {"wall added", [](Project& p) { AddAxisWall(p, 1, 3, 1, 2); }, {kWall, kAdded, 0, 3}},
      {"first wall deleted",
       [](Project& p) {
         // Wall 2 is moved into slot 1 and the count drops to 1. The result must read as wall 1
         // deleted, not as wall 1 changed and wall 2 deleted.
         p.walls[1] = p.walls[2];
         p.nWalls = 1;
       },
       {kWall, kDeleted, 0, 1}},
      {"wall family", [](Project& p) { p.walls[2].family = 1; }, {kWall, kChanged, 0, 2}},
      {"tier changed",
       [](Project& p) { p.walls[1].tiers[2].upperCourse = 21; },
       {kTier, kChanged, 1, 2}},
      {"tier deleted", [](Project& p) { p.walls[1].nTiers = 1; }, {kTier, kDeleted, 1, 2}},
      {"opening placed",
       [](Project& p) { AddOpening(p, 1, Opening{.offset = 200.0f, .openingKind = 2}); },
       {kOpening, kAdded, 1, 2}},
      {"log split moved",
       [](Project& p) { p.walls[2].openings[2].offset = 260.0f; },
       {kLogSplit, kChanged, 2, 2}},
      {"log split deleted",
       [](Project& p) { p.walls[2].nOpenings = 1; },
       {kLogSplit, kDeleted, 2, 2}},
      {"dowel added",
       [](Project& p) { AddDowel(p, 1, Dowel{.offset = 30.0f}); },
       {kDowel, kAdded, 1, 1}},
      {"beam changed", [](Project& p) { p.beams[1].height = 250.0f; }, {kBeam, kChanged, 0, 1}},
      {"type edited",
       [](Project& p) { p.openingTypes[2].width = 150.0f; },
       {kOpeningType, kChanged, 0, 2}},
      {"type renamed",
       [](Project& p) { p.openingTypes[4].name[0] = 'B'; },
       {kOpeningType, kChanged, 0, 4}},
      {"options", [](Project& p) { p.settings.halfTopLog = 1; }, {kOptions, kChanged, 0, 0}},
  };
  for (const ChangeCase& c : cases) {
    // Each case starts from a new house so earlier edits do not leak into the next one.
    auto house = SmallHouse();
    const InputCopy before = CopyInput(*house);
    c.edit(*house);
    // The after copy is built sharing with the before copy, as a history step would build it.
    const InputChange got = DescribeChange(before, CopyInput(*house, &before));
    EXPECT_EQ(got.object, c.expected.object) << c.what;
    EXPECT_EQ(got.action, c.expected.action) << c.what;
    EXPECT_EQ(got.wall, c.expected.wall) << c.what;
    EXPECT_EQ(got.number, c.expected.number) << c.what;
  }
}

TEST(ProjectHistory, UndoRedoAndANewChangeThatDropsTheRedo) {
  auto house = SmallHouse();
  ProjectHistory history;
  ProjectNames names;
  // Before Start there is no baseline, so Record keeps nothing and returns false.
  EXPECT_FALSE(history.Record(*house));  // not started: nothing is kept
  history.Start(*house, names);
  const std::string file0 = FileOf(*house);
  // Recording an unchanged project adds no step, so the first Undo has nothing to undo.
  EXPECT_FALSE(history.Record(*house));  // unchanged
  EXPECT_FALSE(history.Undo(*house, names).has_value());

  house->xAxes[2].position = 310.0f;
  ASSERT_TRUE(history.Record(*house));
  const std::string file1 = FileOf(*house);
  house->walls[1].tiers[1].upperCourse = 12;
  ASSERT_TRUE(history.Record(*house));
  const std::string file2 = FileOf(*house);

  // Each Undo steps back one recorded state, so two undos return to file0.
  ASSERT_TRUE(history.Undo(*house, names).has_value());
  EXPECT_EQ(FileOf(*house), file1);
  const std::optional<InputChange> first = history.Undo(*house, names);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->object, ChangedObject::kXAxis);
  EXPECT_EQ(FileOf(*house), file0);
  // A third Undo past the baseline returns nothing and leaves the project as it is.
  EXPECT_FALSE(history.Undo(*house, names).has_value());
  EXPECT_EQ(FileOf(*house), file0);

  ASSERT_TRUE(history.Redo(*house, names).has_value());
  EXPECT_EQ(FileOf(*house), file1);
  // After redoing step 1, only step 2 is left to redo.
  EXPECT_EQ(history.RedoCount(), 1);
  house->beams[1].height = 200.0f;
  // A new change after an undo drops the pending redo. The project then holds the beam edit
  // instead of the tier edit, so it differs from file2.
  ASSERT_TRUE(history.Record(*house));
  EXPECT_EQ(history.RedoCount(), 0);
  EXPECT_FALSE(history.Redo(*house, names).has_value());
  EXPECT_NE(FileOf(*house), file2);
}

TEST(ProjectHistory, KeepsTheLastStepsUpToItsDepth) {
  auto house = SmallHouse();
  ProjectHistory history;
  history.Start(*house, {});
  // The loop records kHistorySteps + 5 distinct states, each one a different upper course, so
  // every Record adds a step.
  for (int k = 1; k <= kHistorySteps + 5; ++k) {
    house->walls[1].tiers[1].upperCourse = 16 + k;
    ASSERT_TRUE(history.Record(*house));
  }
  // Only the last kHistorySteps steps are kept. The first five are dropped from the oldest end.
  EXPECT_EQ(history.UndoCount(), kHistorySteps);
  ProjectNames names;
  // Undoes until Undo returns nothing, which reaches the oldest state still held.
  while (history.Undo(*house, names)) {
  }
  // The oldest five steps went: the earliest state left is after step 5.
  EXPECT_EQ(house->walls[1].tiers[1].upperCourse, 16 + 5);
}

TEST(ProjectHistory, ALoadStepCarriesTheProjectNameAndTitleBothWays) {
  auto house = SmallHouse();
  ProjectHistory history;
  history.Start(*house, {"OLDNAME", "stale title"});
  // A save changed the title after the history started; the load step keeps
  // the names the project had just before it.
  house->walls[1].family = 2;
  // This ordinary step is recorded after a Start with stale names, and the names play no part in
  // it.
  history.Record(*house);
  house->nWalls = 0;
  // A load step stores the names from just before the load and just after it. Undo puts back the
  // first pair and Redo the second.
  history.Record(*house, ChangedObject::kLoadedProject, {"HOUSE", "before"}, {"OTHER", "after"});
  ProjectNames names{"OTHER", "after"};
  const std::optional<InputChange> undone = history.Undo(*house, names);
  ASSERT_TRUE(undone.has_value());
  EXPECT_EQ(undone->object, ChangedObject::kLoadedProject);
  // Undoing the load rewrites the caller's names and brings back both walls.
  EXPECT_EQ(names.name, "HOUSE");
  EXPECT_EQ(names.title, "before");
  EXPECT_EQ(house->nWalls, 2);
  // An ordinary step leaves the names alone.
  history.Undo(*house, names);
  EXPECT_EQ(names.name, "HOUSE");
  // Redoing both steps ends on the load, whose "after" names come back along with the empty wall
  // table.
  history.Redo(*house, names);
  history.Redo(*house, names);
  EXPECT_EQ(names.name, "OTHER");
  EXPECT_EQ(names.title, "after");
  EXPECT_EQ(house->nWalls, 0);
}

}  // namespace
}  // namespace model
