// Writes that fail on the file system: a read-only folder, a full disk and a
// directory where the file would go, for the saved project and an exported
// DXF. Each is reported, the program goes on, and the files that were there
// keep their content with no temporary file left beside them. The folder and
// the disk are small tmpfs mounts made in a private mount namespace
// (unshare -m), which needs root; elsewhere these tests are skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/temp_directory.h"
#include "support/test_data.h"

namespace {

using kelmira::test_support::TempDirectory;

// The mounts every case starts from, inside `dir`: ro/ a read-only tmpfs
// holding HOUSE.DOM "old" and HOUSE.DXF "oldx"; disk/ an 8 KB tmpfs filled by
// the same two files; dir/HOUSE.DOM a directory.
constexpr const char* kMounts =
    "mkdir -p ro disk dir/HOUSE.DOM && "
    "mount -t tmpfs -o size=64k tmpfs ro && printf old >ro/HOUSE.DOM && "
    "printf oldx >ro/HOUSE.DXF && mount -o remount,ro ro && "
    "mount -t tmpfs -o size=8k tmpfs disk && printf old >disk/HOUSE.DOM && "
    "printf oldx >disk/HOUSE.DXF";

// What the mounts held when the commands had run, as "folder: name=content".
constexpr const char* kSnapshot =
    "for f in ro/* disk/*; do printf '%s=%s ' \"$f\" \"$(cat \"$f\")\"; done >after";

int Status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// Runs `commands` in `dir` in a private mount namespace with the mounts made;
// false when the mounts cannot be made here.
bool RunWithMounts(const TempDirectory& dir, const std::string& commands) {
  const std::string script =
      std::string(kMounts) + " || exit 99\n" + commands + "\n" + kSnapshot + "\n";
  dir.Put("run.sh", script);
  const int status = Status(std::system(
      ("cd '" + dir.path() + "' && unshare -m sh run.sh 2>mount.err >/dev/null").c_str()));
  return status != 99 && dir.Exists("after");
}

constexpr const char* kUnchanged =
    "ro/HOUSE.DOM=old ro/HOUSE.DXF=oldx disk/HOUSE.DOM=old disk/HOUSE.DXF=oldx ";

TEST(FailingFiles, WriteProjectIntoAReadOnlyFolderAFullDiskOrADirectory) {
  TempDirectory dir;
  dir.Put("PROJ.DOM", kelmira::test_support::ReadTestData("model/fixtures/full_v4.DOM"));
  const std::string kelmira = std::string("'") + KELMIRA_BINARY + "'";
  if (!RunWithMounts(
          dir, kelmira + " --write-project ro/HOUSE.DOM PROJ 2>ro.err; echo $? >ro.st\n" + kelmira +
                   " --write-project disk/HOUSE.DOM PROJ 2>disk.err; echo $? >disk.st\n" + kelmira +
                   " --write-project dir/HOUSE.DOM PROJ 2>dir.err; echo $? >dir.st")) {
    GTEST_SKIP() << "no tmpfs in a private mount namespace here (needs root): "
                 << dir.Read("mount.err");
  }
  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case& c : {Case{"ro", "Read-only file system"},
                        Case{"disk", "No space left on device"}, Case{"dir", "Is a directory"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(dir.Read(std::string(c.name) + ".st"), "1\n");
    const std::string err = dir.Read(std::string(c.name) + ".err");
    EXPECT_NE(err.find(std::string(c.name) + "/HOUSE.DOM: " + c.reason), std::string::npos) << err;
  }
  EXPECT_EQ(dir.Read("after"), kUnchanged);
  EXPECT_EQ(dir.Listing(),
            "PROJ.DOM after dir dir.err dir.st disk disk.err disk.st mount.err ro "
            "ro.err ro.st run.sh");
}

// The same failures met by the program's own save and its DXF of the log
// tables, one after another in one run: each is reported on the panel (the
// blank answers it), and a last save into the working folder succeeds.
TEST(FailingFiles, SaveAndExportFailuresAreReportedAndTheProgramGoesOn) {
  TempDirectory dir;
  dir.Put("PROJ.DOM", kelmira::test_support::ReadTestData("model/fixtures/full_v4.DOM"));
  const std::string erase = "{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}";
  // Save (4, 1) over an existing file (Y); the full disk asks the title
  // (Enter) before the write fails. The log tables (8) go to a DXF through
  // the output menu (3, 2, 4).
  const std::string keys =
      " 41" + erase + "ro/HOUSE{Enter}Y {Esc}" + "41" + erase + "disk/HOUSE{Enter}Y{Enter} {Esc}" +
      "41" + erase + "dir/HOUSE{Enter}Y {Esc}" + "8324ro/HOUSE{Enter}Y {Esc}" +
      "8324disk/HOUSE{Enter}Y {Esc}{Esc}" + "41" + erase + "OK{Enter}{Enter}{Esc}";
  dir.Put("keys.txt", keys);
  const std::string command = std::string("'") + KELMIRA_BINARY +
                              "' --headless=1024x768 --keys keys.txt PROJ 2>run.err; "
                              "echo $? >run.st";
  if (!RunWithMounts(dir, command)) {
    GTEST_SKIP() << "no tmpfs in a private mount namespace here (needs root): "
                 << dir.Read("mount.err");
  }
  EXPECT_EQ(dir.Read("run.st"), "0\n") << dir.Read("run.err");
  EXPECT_EQ(dir.Read("after"), kUnchanged);
  // The program went on to the last save.
  EXPECT_TRUE(dir.Exists("OK.DOM"));
  EXPECT_FALSE(dir.Read("OK.DOM").empty());
}

}  // namespace
