// Finding files whatever the case of their names, and writing files so that a
// failure leaves nothing half-written under the target name.
#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_directory.h"

namespace {

using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::TempDirectory;

// Case is ignored for Latin, Cyrillic including Ё, Greek and accented letters; a trailing space or
// a shorter name makes the names differ, and bytes that are not valid UTF-8 must match exactly.
TEST(NamesEqualIgnoringCase, LettersOfEveryAlphabetTheProgramUses) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"ZZZDOM.DOM", "zzzdom.dom", true},
      {"Tek.Dat", "TEK.DAT", true},
      {"ДОМ.DOM", "дом.dom", true},
      {"ЁЛКА", "ёлка", true},
      {"ΑΒΓ", "αβγ", true},
      {"ÉTÉ", "été", true},
      {"VILLA.DOM", "VILLA.DOM ", false},
      {"VILLA.DOM", "VILLA.DO", false},
      {"ДОМ", "ДОН", false},
      {"a\xff", "A\xff", true},  // a stray byte compares with itself
      {"a\xff", "a\xfe", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::NamesEqualIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
}

TEST(FindFileIgnoringCase, ExactNameFirstThenAnyCase) {
  TempDirectory dir;
  dir.Put("villa.dom", "v");
  dir.Put("Дом.Dom", "d");
  dir.Put("EXACT.DOM", "1");
  dir.Put("exact.dom", "2");
  dir.MakeDirectory("folder.dom");
  EXPECT_EQ(base::FindFileIgnoringCase(dir.Path("villa.dom")), dir.Path("villa.dom"));
  // A name given in another case comes back spelled as it is stored on disk.
  EXPECT_EQ(base::FindFileIgnoringCase(dir.Path("VILLA.DOM")), dir.Path("villa.dom"));
  EXPECT_EQ(base::FindFileIgnoringCase(dir.Path("ДОМ.DOM")), dir.Path("Дом.Dom"));
  EXPECT_EQ(base::FindFileIgnoringCase(dir.Path("exact.dom")), dir.Path("exact.dom"));
  // Two candidates: the first in byte order.
  EXPECT_EQ(base::FindFileIgnoringCase(dir.Path("Exact.Dom")), dir.Path("EXACT.DOM"));
  // A directory with a matching name is not a result.
  EXPECT_FALSE(base::FindFileIgnoringCase(dir.Path("FOLDER.DOM")).has_value());
  EXPECT_FALSE(base::FindFileIgnoringCase(dir.Path("NONE.DOM")).has_value());
  // A missing parent directory and an empty name give no result rather than an error.
  EXPECT_FALSE(base::FindFileIgnoringCase(dir.Path("missing/VILLA.DOM")).has_value());
  EXPECT_FALSE(base::FindFileIgnoringCase("").has_value());
  // A bare name is looked up in the current directory.
  CurrentDirectory here(dir.path());
  // The result keeps the form of the query: a bare name, not a full path.
  EXPECT_EQ(base::FindFileIgnoringCase("VILLA.DOM"), "villa.dom");
}

TEST(WriteFileAtomically, WritesReplacesAndKeepsPermissions) {
  TempDirectory dir;
  std::string error;
  ASSERT_TRUE(base::WriteFileAtomically(dir.Path("OUT.DOM"), "first\r\n", error)) << error;
  EXPECT_EQ(dir.Read("OUT.DOM"), "first\r\n");
  // Mode 0640, set on the old file, must carry over to the file that replaces it.
  ASSERT_EQ(::chmod(dir.Path("OUT.DOM").c_str(), 0640), 0);
  ASSERT_TRUE(base::WriteFileAtomically(dir.Path("OUT.DOM"), "second", error)) << error;
  EXPECT_EQ(dir.Read("OUT.DOM"), "second");
  struct stat st {};
  ASSERT_EQ(::stat(dir.Path("OUT.DOM").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Listing(), "OUT.DOM");  // no temporary file left behind
  std::string content;
  ASSERT_TRUE(base::ReadWholeFile(dir.Path("OUT.DOM"), content, error));
  EXPECT_EQ(content, "second");
}

TEST(WriteFileAtomically, FailuresLeaveNothingUnderTheName) {
  TempDirectory dir;
  std::string error;
  // A missing parent directory makes the write fail, with a message in error.
  EXPECT_FALSE(base::WriteFileAtomically(dir.Path("missing/OUT.DOM"), "x", error));
  EXPECT_FALSE(error.empty());
  // The target is a directory: the rename fails and the temporary file goes.
  dir.MakeDirectory("TARGET.DOM");
  dir.Put("TARGET.DOM/inside", "keep");
  // Cleared so that the next check proves this call wrote the message.
  error.clear();
  EXPECT_FALSE(base::WriteFileAtomically(dir.Path("TARGET.DOM"), "x", error));
  EXPECT_FALSE(error.empty());
  // Only TARGET.DOM remains, with its contents untouched, so the temporary file was removed.
  EXPECT_EQ(dir.Listing(), "TARGET.DOM");
  EXPECT_EQ(dir.Read("TARGET.DOM/inside"), "keep");
  EXPECT_FALSE(base::WriteFileAtomically("", "x", error));
}

TEST(ReadWholeFile, MissingFilesAndDirectoriesAreErrors) {
  TempDirectory dir;
  std::string content, error;
  EXPECT_FALSE(base::ReadWholeFile(dir.Path("NONE"), content, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  // A directory cannot be read as a file: the call fails with a message instead of giving empty
  // content.
  EXPECT_FALSE(base::ReadWholeFile(dir.path(), content, error));
  EXPECT_FALSE(error.empty());
  dir.Put("EMPTY", "");
  // An empty file, by contrast, reads successfully as an empty string.
  EXPECT_TRUE(base::ReadWholeFile(dir.Path("EMPTY"), content, error));
  EXPECT_EQ(content, "");
}

}  // namespace
