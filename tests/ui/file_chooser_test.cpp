// The file chooser driven by key scripts on the headless screen: choosing,
// cancelling, positions beyond the list, scrolling, switching to directories
// and walking through them, the description column, and the overwrite
// question and end-of-output message.
#include "ui/file_chooser.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_pages.h"
#include "headless_panel.h"
#include "support/temp_directory.h"
#include "ui/file_list.h"
#include "ui/menu_state.h"
#include "ui/platform/directory_search.h"

namespace {

using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::HeadlessPanel;
using kelmira::test_support::TempDirectory;

constexpr unsigned char kUp = 72;
constexpr unsigned char kLeft = 75;
constexpr unsigned char kRight = 77;
constexpr unsigned char kDown = 80;

TEST(ChooserPosition, ScrollsOneRowAtTheEdgesOfTheThreeVisibleRows) {
  // 9 files in 2 columns make 5 rows.
  ui::ChooserPosition p;
  p.columns = 2;
  EXPECT_EQ(ui::ChooserRows(9, 2), 5);
  EXPECT_FALSE(ui::MoveChooserSelection(p, kDown, 9));
  EXPECT_FALSE(ui::MoveChooserSelection(p, kDown, 9));
  EXPECT_EQ(p.row, 3);
  EXPECT_EQ(p.first, 1);
  // Down from row 3: rows 2 to 4 become visible, the selection on row 4.
  EXPECT_TRUE(ui::MoveChooserSelection(p, kDown, 9));
  EXPECT_EQ(p.first, 2);
  EXPECT_EQ(p.row, 4);
  EXPECT_TRUE(ui::MoveChooserSelection(p, kDown, 9));
  EXPECT_FALSE(ui::MoveChooserSelection(p, kDown, 9));  // no sixth row
  EXPECT_EQ(p.first, 3);
  EXPECT_EQ(p.row, 5);
  EXPECT_FALSE(ui::MoveChooserSelection(p, kUp, 9));
  EXPECT_FALSE(ui::MoveChooserSelection(p, kUp, 9));
  EXPECT_EQ(p.row, 3);
  EXPECT_TRUE(ui::MoveChooserSelection(p, kUp, 9));
  EXPECT_EQ(p.first, 2);
  EXPECT_EQ(p.row, 2);
  // Columns stop at both edges.
  EXPECT_FALSE(ui::MoveChooserSelection(p, kLeft, 9));
  EXPECT_EQ(p.column, 1);
  ui::MoveChooserSelection(p, kRight, 9);
  ui::MoveChooserSelection(p, kRight, 9);
  EXPECT_EQ(p.column, 2);
  EXPECT_EQ(ui::SelectedEntry(p), 4);
}

TEST(ChooserPosition, ShortListsDoNotScroll) {
  ui::ChooserPosition p;
  p.columns = 8;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(ui::MoveChooserSelection(p, kDown, 3));
  EXPECT_EQ(p.first, 1);
  EXPECT_EQ(p.row, 3);  // empty rows may be selected; Enter there chooses nothing
  EXPECT_EQ(ui::SelectedEntry(p), 17);
}

class FileChooserTest : public HeadlessPanel {
 protected:
  void SetUp() override {
    dir_.Put("b.dom", "Drugi projekt\r\n");
    dir_.Put("A.DOM", "Pierwszy projekt\r\n");
    dir_.Put("c.Dom", "");
    dir_.MakeDirectory("sub");
    dir_.Put("sub/inner.DOM", "");
  }

  std::string Choose(std::string_view keys) {
    Keys(keys);
    std::string name = "PREVIOUS";
    ui::ChooseFile(1, "*.DOM", name);
    EXPECT_TRUE(AllKeysRead()) << keys;
    return name;
  }

  TempDirectory dir_;
};

TEST_F(FileChooserTest, ChoosesCancelsAndChoosesNothingBeyondTheList) {
  StartScreen(1024, 768);
  const CurrentDirectory here(dir_.path());
  const struct {
    const char* keys;
    const char* name;
    const char* fileSystemName;
  } cases[] = {
      {"{Enter}", "A", "A.DOM"},
      {"{Right}{Enter}", "B", "b.dom"},
      {"{Down}{Enter}", "C", "c.Dom"},
      {"{Down}{Right}{Enter}", "", ""},                  // the position after the last file
      {"{Right}{Esc}", "", ""},                          // cancelled
      {"{Tab}{Tab}{Enter}", "A", "A.DOM"},               // back to the files of the same directory
      {"x{Byte 32}{Right}{Left}{Enter}", "A", "A.DOM"},  // other keys are ignored
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Choose(c.keys), c.name) << c.keys;
    EXPECT_EQ(ui::ChosenFileSystemName(), c.fileSystemName) << c.keys;
    EXPECT_EQ(platform::CurrentDirectoryName(), dir_.path()) << c.keys;
  }
  EXPECT_EQ(ui::TheFileList().ListMode, ui::kListFiles);
}

TEST_F(FileChooserTest, EntersSubDirectoriesAndGoesBackUp) {
  StartScreen(1024, 768);
  const CurrentDirectory here(dir_.path());
  // Directory list: "..", "SUB". Right selects SUB; Tab then lists its files.
  EXPECT_EQ(Choose("{Tab}{Right}{Enter}{Tab}{Enter}"), "INNER");
  EXPECT_EQ(platform::CurrentDirectoryName(), dir_.Path("sub"));
  EXPECT_EQ(ui::ChosenFileSystemName(), "inner.DOM");
  // Enter on an empty position of the directory list stays where it is.
  EXPECT_EQ(Choose("{Tab}{Down}{Enter}{Esc}"), "");
  EXPECT_EQ(platform::CurrentDirectoryName(), dir_.Path("sub"));
  // ".." leads to the parent, whose files Tab lists.
  EXPECT_EQ(Choose("{Tab}{Enter}{Tab}{Right}{Enter}"), "B");
  EXPECT_EQ(platform::CurrentDirectoryName(), dir_.path());
}

TEST_F(FileChooserTest, DescriptionShowsTheFirst34CharactersBesideTheName) {
  StartScreen(1600, 1000);
  TempDirectory dir;
  const std::string fifty = std::string("Dom z bali nad jeziorem, wersj") + std::string(20, 'X');
  ASSERT_EQ(fifty.size(), 50u);
  dir.Put("A.DOM", fifty + "\r\n");
  dir.Put("B.DOM", "\r\n");
  dir.Put("C.DOM", fifty.substr(20, 10) + "\r\n");
  const CurrentDirectory here(dir.path());
  EXPECT_EQ(Choose("{Esc}"), "");
  const ui::MenuLayout& layout = ui::TheMenuState().layout;
  const int r = layout.buttonRowHeight;
  const int cw = layout.charWidth;
  const int half = 1600 / 2;
  const int from = 11 * cw;  // where descriptions start in a column
  // Ink between the top of the characters and the baseline of list row k.
  const auto rowInk = [&](int row, int left, int right) {
    const int baseline = layout.panelTop + (row - 1) * (r + 1) + 2 * r - 1;
    return InkIn(left, baseline - layout.lineHeight + 1, right, baseline + 1);
  };
  // A (row 1, column 1): 34 characters, the 34th an X, nothing after it.
  EXPECT_GT(rowInk(1, from + 33 * cw, from + 34 * cw), 0);
  EXPECT_EQ(rowInk(1, from + 34 * cw + 2, half), 0);
  // B (row 1, column 2): an empty first line shows nothing.
  EXPECT_EQ(rowInk(1, half + from - 2, 1600), 0);
  // C (row 2, column 1): its ten characters.
  EXPECT_GT(rowInk(2, from + 9 * cw, from + 10 * cw), 0);
  EXPECT_EQ(rowInk(2, from + 10 * cw + 2, half), 0);
}

TEST_F(FileChooserTest, EmptyDirectoryListsNothingAndEnterChoosesNothing) {
  StartScreen(1024, 768);
  TempDirectory empty;
  const CurrentDirectory here(empty.path());
  EXPECT_EQ(Choose("{Enter}"), "");
  EXPECT_EQ(ui::TheFileList().FileListCount, 0);
}

TEST_F(FileChooserTest, OverwriteQuestionAndOutputMessage) {
  StartScreen(1024, 768, base::kPolish);
  Keys("n{Down}Y");
  unsigned char key = 1;
  ui::AskOverwrite("DOM1.DOM", key);
  EXPECT_EQ(key, 'n');
  const ui::MenuState& state = ui::TheMenuState();
  // Both lines in the three languages, the file name in each.
  EXPECT_EQ(state.panelLines[0], base::ToCp866("Файл DOM1.DOM уже есть.;File DOM1.DOM exists.;"
                                               "Plik DOM1.DOM ju~z istnieje."));
  EXPECT_EQ(state.panelLines[1], base::ToCp866("Выводить в старый файл? (Y/N);"
                                               "Write over the old file? (Y/N);"
                                               "Zapisa~c w starym pliku? (Y/N)"));
  ui::AskOverwrite("DOM1.DOM", key);
  EXPECT_EQ(key, 0);  // an extended key is read whole and means no
  ui::AskOverwrite("DOM1.DOM", key);
  EXPECT_EQ(key, 'Y');
  // The message waits for exactly one key.
  Keys("ab");
  ui::ShowOutputDone();
  EXPECT_EQ(state.panelLines[0], base::ToCp866("Вывод завершен;Output finished;Zapis zako~nczony"));
  EXPECT_EQ(platform::ReadKey(), 'b');
}

}  // namespace
