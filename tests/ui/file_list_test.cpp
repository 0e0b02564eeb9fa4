// The chooser's list: listing order and case-insensitive masks, directory
// lists, the 200-entry capacity, listed names and description lines.
#include "ui/file_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/code_pages.h"
#include "support/temp_directory.h"

namespace {

using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::TempDirectory;

// Joins the names of entries 1 through FileListCount, each followed by a blank, so three entries
// read "A B C " and an empty list gives "".
std::string ListedNames() {
  const ui::FileListState& list = ui::TheFileList();
  std::string names;
  for (int k = 1; k <= list.FileListCount; ++k) names += list.FileList[k].name + " ";
  return names;
}

// Only d.txt fails the mask, and the three matches differ from the mask only in letter case, so
// the listing shows the mask ignoring case and the names coming out in capitals, ordered A, B, C.
TEST(FileList, FilesOfAnyLetterCaseAreListedInCapitalsInOrder) {
  TempDirectory dir;
  dir.Put("b.dom", "");
  dir.Put("A.DOM", "");
  dir.Put("c.Dom", "");
  dir.Put("d.txt", "");
  const CurrentDirectory here(dir.path());
  ui::FileListState& list = ui::TheFileList();
  // A longer list before leaves nothing behind.
  list.FileList[5] = {"OLD", "old.dom"};
  // The same BuildFileList call lists directories in kListDirectories mode, and the list is one
  // shared state, so the mode is set before building.
  list.ListMode = ui::kListFiles;
  ui::BuildFileList("*.DOM");
  EXPECT_EQ(list.FileListCount, 3);
  EXPECT_EQ(ListedNames(), "A B C ");
  EXPECT_EQ(list.FileList[1].fileSystemName, "A.DOM");
  EXPECT_EQ(list.FileList[2].fileSystemName, "b.dom");
  EXPECT_EQ(list.FileList[3].fileSystemName, "c.Dom");
  // Slot 5 was filled before the build and reads empty afterwards, so slots past the new count are
  // cleared, not left over from the longer list.
  EXPECT_EQ(list.FileList[5].name, "");
  EXPECT_EQ(list.FileList[5].fileSystemName, "");
  // The extension of whichever file the search met first.
  EXPECT_TRUE(list.ListExtension == ".dom" || list.ListExtension == ".DOM" ||
              list.ListExtension == ".Dom")
      << list.ListExtension;
}

TEST(FileList, DirectoryListHoldsParentAndVisibleDirectoriesOnly) {
  TempDirectory dir;
  dir.MakeDirectory("sub");
  dir.MakeDirectory("v1.2");
  dir.MakeDirectory(".cache");
  dir.Put("house.DOM", "");
  const CurrentDirectory here(dir.path());
  ui::FileListState& list = ui::TheFileList();
  list.ListMode = ui::kListDirectories;
  ui::BuildFileList("*.DOM");
  // Directory names keep the part after their dot.
  EXPECT_EQ(ListedNames(), ".. SUB V1.2 ");
  // The file-system name keeps the case it was created with, while the listed name is in capitals.
  EXPECT_EQ(list.FileList[3].fileSystemName, "v1.2");
  // Put back to files mode, since the shared list state outlives this test.
  list.ListMode = ui::kListFiles;
}

TEST(FileList, OnlyTheFirst200EntriesAreTakenAndKeptInOrder) {
  TempDirectory dir;
  for (int i = 0; i < 205; ++i) {
    char name[16];
    // Files are created from f204 down to f000, so an ascending result cannot come from the order
    // of creation.
    std::snprintf(name, sizeof name, "f%03d.dom", 204 - i);
    dir.Put(name, "");
  }
  const CurrentDirectory here(dir.path());
  ui::FileListState& list = ui::TheFileList();
  list.ListMode = ui::kListFiles;
  ui::BuildFileList("*.dom");
  ASSERT_EQ(list.FileListCount, 200);
  for (int k = 2; k <= 200; ++k) {
    // Strictly ascending also means no name appears twice; which five names were left out is not
    // checked.
    EXPECT_LT(list.FileList[k - 1].name, list.FileList[k].name) << k;
  }
}

TEST(FileList, ListedNames) {
  const struct {
    std::string fileSystemName;
    std::string listed;
  } cases[] = {
      {"house", "HOUSE"},
      {"Mix3d_name", "MIX3D_NAME"},
      {".anything", ".."},
      {"..", ".."},
      {"дом", base::ToCp866("дом")},  // only a … z become capitals
      {"żuk", "?UK"},                 // no such letter in code page 866
      {std::string(40, 'x'), std::string(32, 'X')},
  };
  // Only ASCII a to z become capitals, a letter missing from code page 866 becomes "?", any name
  // starting with a dot lists as "..", and names stop at 32 characters.
  for (const auto& c : cases) EXPECT_EQ(ui::ListedName(c.fileSystemName), c.listed);
}

TEST(FileList, DescriptionIsTheBeginningOfTheFirstLine) {
  TempDirectory dir;
  const std::string fifty = "Projekt domu z bali o dlugim opisie, piecdziesiat!";
  ASSERT_EQ(fifty.size(), 50u);
  dir.Put("long.dom", fifty + "\r\n    4\r\n");
  dir.Put("short.dom", "Sauna\r\n    4\r\n");
  dir.Put("lf.dom", "Garaz\n    4\n");
  dir.Put("empty.dom", "");
  // The first line without its CR LF or LF ending, cut to 34 characters; an empty or missing file
  // gives "" rather than a failure.
  EXPECT_EQ(ui::FileDescription(dir.Path("long.dom")), fifty.substr(0, 34));
  EXPECT_EQ(ui::FileDescription(dir.Path("short.dom")), "Sauna");
  EXPECT_EQ(ui::FileDescription(dir.Path("lf.dom")), "Garaz");
  EXPECT_EQ(ui::FileDescription(dir.Path("empty.dom")), "");
  EXPECT_EQ(ui::FileDescription(dir.Path("missing.dom")), "");
}

}  // namespace
