// Undo and redo driven by a key script (fixtures/undo_redo.keys), from the
// default project: ten edits of different kinds, the project saved before
// and after each (S0 … S10): a new project, an X axis moved, a wall added, a
// tier's lower course changed in the wall editor, a dowel, a beam, a typed
// opening placed, an opening type's width edited, a load of undo_load.DOM
// (which brings its own title) and a project option switched. Then Ctrl-D
// eleven times with a save after each (U1 … U11), Ctrl-Y ten times (R1 …
// R10), three undos (V7), a new edit (X1), a redo that finds nothing (X2) and
// an undo of the new edit (X3).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/temp_directory.h"
#include "support/test_data.h"

namespace {

using kelmira::test_support::TempDirectory;

constexpr int kEdits = 10;

std::string Saved(char series, int k) { return series + std::to_string(k) + ".DOM"; }

class UndoScript : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDirectory>();
    // The only project file in the directory before the script runs, so the
    // file chooser offers it first.
    dir_->Put("A.DOM", kelmira::test_support::ReadTestData("app/fixtures/undo_load.DOM"));
    const std::string command = "cd '" + dir_->path() +
                                "' && '" KELMIRA_BINARY
                                "' --headless=1024x768 --keys '" KELMIRA_TEST_DATA
                                "/app/fixtures/undo_redo.keys' >/dev/null 2>.stderr";
    const int raw = std::system(command.c_str());
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  static void TearDownTestSuite() { dir_.reset(); }
  void SetUp() override { ASSERT_EQ(status_, 0) << dir_->Read(".stderr"); }

  static std::string File(const std::string& name) {
    EXPECT_TRUE(dir_->Exists(name)) << name << " was not saved; saved: " << dir_->Listing();
    return dir_->Exists(name) ? dir_->Read(name) : std::string();
  }

  static std::unique_ptr<TempDirectory> dir_;
  static int status_;
};

std::unique_ptr<TempDirectory> UndoScript::dir_;
int UndoScript::status_ = -1;

TEST_F(UndoScript, EveryEditChangedTheSavedProject) {
  for (int k = 1; k <= kEdits; ++k) {
    EXPECT_NE(File(Saved('S', k - 1)), File(Saved('S', k))) << "edit " << k << " changed nothing";
  }
  // The load brought the file's title; the saves before it had none.
  EXPECT_EQ(File("S9.DOM").rfind("Loaded house\r\n", 0), 0u);
  EXPECT_EQ(File("S8.DOM").rfind("\r\n", 0), 0u);
}

TEST_F(UndoScript, EachUndoGivesBackTheFileSavedBeforeThatEdit) {
  for (int k = 1; k <= kEdits; ++k) {
    EXPECT_EQ(File(Saved('U', k)), File(Saved('S', kEdits - k))) << "undo " << k;
  }
}

TEST_F(UndoScript, UndoWithNothingLeftChangesNothing) {
  EXPECT_EQ(File("U11.DOM"), File("S0.DOM"));
}

TEST_F(UndoScript, RedoGivesTheEditsBackInOrder) {
  for (int k = 1; k <= kEdits; ++k) {
    EXPECT_EQ(File(Saved('R', k)), File(Saved('S', k))) << "redo " << k;
  }
}

TEST_F(UndoScript, AnEditAfterUndoDropsTheRedoSteps) {
  EXPECT_EQ(File("V7.DOM"), File("S7.DOM"));
  EXPECT_NE(File("X1.DOM"), File("S7.DOM"));
  EXPECT_NE(File("X1.DOM"), File("S8.DOM"));
  // Ctrl-Y found nothing to redo; Ctrl-D undid the new edit.
  EXPECT_EQ(File("X2.DOM"), File("X1.DOM"));
  EXPECT_EQ(File("X3.DOM"), File("S7.DOM"));
}

}  // namespace
