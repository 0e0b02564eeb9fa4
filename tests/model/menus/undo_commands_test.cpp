// The undo and redo commands on the headless panel: what the message line
// says, the project given back, and an undo inside an editing command that
// first leaves it.
#include "model/menus/undo_commands.h"

#include <gtest/gtest.h>

#include "base/code_pages.h"
#include "base/language.h"
#include "graphics/view_hooks.h"
#include "menu_fixture.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/edit_scope.h"
#include "model/project.h"
#include "model/project_file_writer.h"
#include "model/table_additions.h"
#include "model/wall_edits.h"
#include "ui/platform/window.h"

namespace model {
namespace {

using kelmira::test_support::MenuTest;

class UndoCommands : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Project& p = TheProject();
    AddAxisWall(p, 1, 1, 1, p.nYAxes);
    AddAxisWall(p, 1, p.nXAxes, 1, p.nYAxes);
    BindUndoCommands();
  }
  static std::string File() { return WriteProject(TheProject(), ""); }
  static std::string Notice(int language) {
    return base::Cp866ToUtf8(ui::SelectLanguageField(ui::TheMenuState().notice, language));
  }
};

TEST_F(UndoCommands, NothingToUndoOrRedoIsSaidAndNothingChanges) {
  const std::string before = File();
  graphics::WID_DELLAST();
  EXPECT_EQ(PanelLine(0), "Nie ma czego cofn~a~c");
  EXPECT_EQ(Notice(base::kEnglish), "Nothing to undo");
  graphics::WID_REDO();
  EXPECT_EQ(Notice(base::kEnglish), "Nothing to redo");
  EXPECT_EQ(Notice(base::kRussian), "Нечего повторять");
  EXPECT_EQ(File(), before);
}

TEST_F(UndoCommands, UndoAndRedoOfADeletedWallSayWhatTheyDid) {
  const std::string before = File();
  RemoveWall(TheProject(), 2);
  RegenerateAndRedraw();
  const std::string after = File();
  const int nLogs = TheProject().nLogs;

  graphics::WID_DELLAST();
  EXPECT_EQ(File(), before);
  EXPECT_GT(TheProject().nLogs, nLogs);  // the logs were computed again
  EXPECT_EQ(PanelLine(0), "Cofni~eto: ~sciana 2 usuni~eta");
  EXPECT_EQ(Notice(base::kEnglish), "Undone: wall 2 deleted");
  EXPECT_EQ(Notice(base::kRussian), "Отменено: стена 2 удалена");

  graphics::WID_REDO();
  EXPECT_EQ(File(), after);
  EXPECT_EQ(TheProject().nLogs, nLogs);
  EXPECT_EQ(Notice(base::kEnglish), "Redone: wall 2 deleted");
}

TEST_F(UndoCommands, InsideAnEditingCommandTheKeyLeavesItFirst) {
  RemoveWall(TheProject(), 2);
  RegenerateAndRedraw();
  const std::string edited = File();
  {
    const EditScope editing;
    graphics::WID_DELLAST();
    EXPECT_EQ(File(), edited);  // not undone inside the command
    graphics::WID_REDO();
  }
  // Escape and the key come next, in front of anything waiting: the later
  // call's pair before the earlier one's.
  EXPECT_EQ(platform::ReadKey(), 27);
  EXPECT_EQ(platform::ReadKey(), 25);
  EXPECT_EQ(platform::ReadKey(), 27);
  EXPECT_EQ(platform::ReadKey(), 4);
  EXPECT_EQ(OpenEditScopes(), 0);
  EXPECT_FALSE(platform::KeyPressed());
}

TEST_F(UndoCommands, ACommandThatNeverLeavesDoesNotGetTheKeyForEver) {
  const EditScope editing;
  // As a command that takes every Escape and reads on would see it: each
  // Ctrl-D it reads hands it one more Escape, up to the bound.
  int escapes = 0;
  for (int k = 0; k < 100; ++k) {
    graphics::WID_DELLAST();
    if (!platform::KeyPressed()) break;
    ASSERT_EQ(platform::ReadKey(), 27);
    ASSERT_EQ(platform::ReadKey(), 4);
    ++escapes;
  }
  EXPECT_EQ(escapes, 32);
}

TEST(ChangeText, PartsOfAWallNameTheWallAndTheWordsAgree) {
  using enum ChangedObject;
  using enum ChangeAction;
  struct Case {
    InputChange change;
    const char* russian;
    const char* english;
    const char* polish;
  };
  const Case cases[] = {
      {{kTier, kAdded, 3, 2},
       "стена 3: ярус 2 добавлен",
       "wall 3: tier 2 added",
       "~sciana 3: stos 2 dodany"},
      {{kXAxis, kMoved, 0, 2}, "ось X 2 сдвинута", "X axis 2 moved", "o~s X 2 przesuni~eta"},
      {{kLogSplit, kDeleted, 1, 4},
       "стена 1: разрез бревна 4 удалён",
       "wall 1: log split 4 deleted",
       "~sciana 1: podzia~l bala 4 usuni~ety"},
      {{kOpeningType, kChanged, 0, 2},
       "тип проёма 2 изменён",
       "opening type 2 changed",
       "typ otworu 2 zmieniony"},
      {{kLoadedProject}, "проект загружен из файла", "project loaded", "projekt wczytany z pliku"},
  };
  for (const Case& c : cases) {
    const std::string text = ChangeText(c.change);
    EXPECT_EQ(base::Cp866ToUtf8(ui::SelectLanguageField(text, base::kRussian)), c.russian);
    EXPECT_EQ(base::Cp866ToUtf8(ui::SelectLanguageField(text, base::kEnglish)), c.english);
    EXPECT_EQ(base::Cp866ToUtf8(ui::SelectLanguageField(text, base::kPolish)), c.polish);
  }
}

}  // namespace
}  // namespace model
