// Directory search of the file chooser: masks matched whatever the letter
// case, names split at the last dot, files and directories told apart, hidden
// entries and the parent entry.
#include "ui/platform/directory_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

// Each case runs MaskMatches on one name and mask. The cases show that "*" matches even an empty
// name, that "?" needs exactly one character, and that a mask with an extension must match that
// whole extension: ".domx" and ".DO" both fail "*.DOM".
TEST(DirectorySearch, MasksMatchWhateverTheLetterCase) {
  const struct {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"b.dom", "*.DOM", true},
      {"A.DOM", "*.DOM", true},
      {"c.Dom", "*.dom", true},
      {"a.b.DOM", "*.DOM", true},
      {"x.domx", "*.DOM", false},
      {"DOM", "*.DOM", false},
      {"x.DO", "*.DOM", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"anything", "*", true},
      {"", "*", true},
      {"", "?", false},
      {"дом.dom", "ДОМ.*", true},    // Cyrillic folded too
      {"ŻUK.dom", "żuk.DOM", true},  // one "?" or letter per character, not per byte
      {"żuk.dom", "?uk.dom", true},
      {"aXbXc", "*X*c", true},  // a star retried after a false start
      {"aXbXd", "*X*c", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::MaskMatches(c.name, c.mask), c.matches) << c.name << " / " << c.mask;
  }
}

// SplitEntryName leaves fullName as given. Per the cases, a name without a dot gets the extension
// ".", and ".." splits into "." and ".".
TEST(DirectorySearch, NamesSplitAtTheLastDot) {
  const struct {
    const char* full;
    const char* name;
    const char* extension;
  } cases[] = {
      {"b.dom", "b", ".dom"},     {"README", "README", "."},
      {"a.b.DOM", "a.b", ".DOM"}, {"odd.d m", "odd", ".dm"},  // blanks in the extension are dropped
      {"..", ".", "."},
  };
  for (const auto& c : cases) {
    const platform::DirectoryEntry e = platform::SplitEntryName(c.full);
    EXPECT_EQ(e.fullName, c.full);
    EXPECT_EQ(e.name, c.name) << c.full;
    EXPECT_EQ(e.extension, c.extension) << c.full;
  }
}

// Sorting the full names makes the comparisons independent of the order in which SearchDirectory
// returns entries.
std::vector<std::string> Names(const std::vector<platform::DirectoryEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.fullName);
  std::sort(names.begin(), names.end());
  return names;
}

// With "*.DOM" in files mode, the dot-named file and the matching directory are both left out.
// Every entry found carries only the archive attribute, and its size is the content length in
// bytes: "22" gives 2.
TEST(DirectorySearch, FilesModeListsVisibleOrdinaryFilesMatchingTheMask) {
  TempDirectory dir;
  dir.Put("b.dom", "1");
  dir.Put("A.DOM", "22");
  dir.Put("c.Dom", "");
  dir.Put("notes.txt", "");
  dir.Put(".hidden.DOM", "");
  dir.MakeDirectory("folder.DOM");
  const auto found = platform::SearchDirectory(platform::kSearchFiles, "*.DOM", dir.path());
  EXPECT_EQ(Names(found), (std::vector<std::string>{"A.DOM", "b.dom", "c.Dom"}));
  for (const auto& e : found) {
    EXPECT_EQ(e.attributes, platform::kAttributeArchive) << e.fullName;
    if (e.fullName == "A.DOM") {
      EXPECT_EQ(e.size, 2u);
    }
  }
}

// In directories mode the directories are listed along with the matching file and "..".
TEST(DirectorySearch, DirectoriesModeListsParentAndMarksHiddenEntries) {
  TempDirectory dir;
  dir.MakeDirectory("sub");
  dir.MakeDirectory(".git");
  dir.Put("file.DOM", "");
  const auto found = platform::SearchDirectory(platform::kSearchDirectories, "*.DOM", dir.path());
  EXPECT_EQ(Names(found), (std::vector<std::string>{"..", ".git", "file.DOM", "sub"}));
  for (const auto& e : found) {
    // Each entry starts as a plain directory. The dot-named .git adds the hidden bit, and
    // file.DOM's value is replaced by the archive attribute alone.
    int expected = platform::kAttributeDirectory;
    if (e.fullName == ".git") expected |= platform::kAttributeHidden;
    if (e.fullName == "file.DOM") expected = platform::kAttributeArchive;
    EXPECT_EQ(e.attributes, expected) << e.fullName;
  }
  // The root has no parent to go to.
  const auto root = platform::SearchDirectory(platform::kSearchDirectories, "*.*", "/");
  for (const auto& e : root) EXPECT_NE(e.fullName, "..");
}

// A missing path gives an empty list. ChangeDirectory refuses it and an empty path, and both
// failures leave the current directory name unchanged.
TEST(DirectorySearch, MissingDirectoryGivesNothingAndCannotBeEntered) {
  TempDirectory dir;
  // "none" is never created inside the temporary directory.
  EXPECT_TRUE(platform::SearchDirectory(platform::kSearchFiles, "*", dir.Path("none")).empty());
  const std::string before = platform::CurrentDirectoryName();
  EXPECT_FALSE(platform::ChangeDirectory(dir.Path("none")));
  EXPECT_FALSE(platform::ChangeDirectory(""));
  EXPECT_EQ(platform::CurrentDirectoryName(), before);
}

}  // namespace
