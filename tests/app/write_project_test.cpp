// The program run as a batch: --write-project writes the start-up project as a
// version 4 file, converts older files, and refuses damaged ones with exit
// status 1 and nothing left under the target name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "support/temp_directory.h"
#include "support/test_data.h"

namespace {

using kelmira::test_support::TempDirectory;

// One run of the program: status is its exit code, or -1 when it did not exit normally; out and
// err hold what it wrote to standard output and standard error.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program in `dir` with `arguments` (already quoted for the shell).
RunResult Kelmira(const TempDirectory& dir, const std::string& arguments) {
  // The shell first changes into the test directory, so bare names resolve there, and writes both
  // streams to files in that same directory; the arguments go in unquoted, so the shell splits
  // them and removes one level of backslashes.
  const std::string command = "cd '" + dir.path() + "' && '" KELMIRA_BINARY "' " + arguments +
                              " >'" + dir.Path(".stdout") + "' 2>'" + dir.Path(".stderr") + "'";
  const int raw = std::system(command.c_str());
  RunResult run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = dir.Read(".stdout");
  run.err = dir.Read(".stderr");
  // The capture files are deleted before returning, so dir.Listing() shows only what the program
  // left; every listing check below depends on this.
  std::remove(dir.Path(".stdout").c_str());
  std::remove(dir.Path(".stderr").c_str());
  return run;
}

std::string Fixture(const std::string& path) { return kelmira::test_support::ReadTestData(path); }

TEST(WriteProject, DefaultStartupProjectByteForByte) {
  TempDirectory dir;
  // No project operand, and no TEK.DAT in the directory: the program writes its default start-up
  // project.
  const RunResult run = Kelmira(dir, "--write-project OUT.DOM");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(dir.Read("OUT.DOM"), Fixture("app/fixtures/startup_project.DOM"));
  EXPECT_EQ(dir.Listing(), "OUT.DOM");
}

TEST(WriteProject, Version3FileBecomesVersion4) {
  TempDirectory dir;
  dir.Put("villa.dom", Fixture("model/fixtures/old_v3.DOM"));  // looked up ignoring case
  const RunResult run = Kelmira(dir, "--write-project NEW.DOM C:\\\\HOUSES\\\\VILLA.TXT");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("NEW.DOM"), Fixture("model/fixtures/old_as_v4.DOM"));
}

TEST(WriteProject, OlderVersionsAreWrittenAsVersion4) {
  for (const char* name : {"old_v0.DOM", "old_v1.DOM", "old_v2.DOM"}) {
    SCOPED_TRACE(name);
    TempDirectory dir;
    dir.Put("OLD.DOM", Fixture(std::string("model/fixtures/") + name));
    // OLD has no extension; the test expects OLD.DOM to be read.
    const RunResult run = Kelmira(dir, "--write-project NEW.DOM OLD");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = dir.Read("NEW.DOM");
    // line2 is the offset just past the first CRLF, where the version number stands right-aligned
    // in three columns.
    const std::size_t line2 = text.find("\r\n") + 2;
    EXPECT_EQ(text.substr(line2, 5), "  4\r\n");
    // No settings line before version 3: those of the default project stay.
    EXPECT_EQ(text.substr(line2 + 5, 56),
              "   14.00    14.00     7.00      1      0      0      0\r\n");
    // Written again from its own output, the file does not change.
    dir.Put("AGAIN.DOM", text);
    // Writing the version 4 output again must give the same bytes, so one conversion is enough.
    ASSERT_EQ(Kelmira(dir, "--write-project AGAIN2.DOM AGAIN").status, 0);
    EXPECT_EQ(dir.Read("AGAIN2.DOM"), text);
  }
}

TEST(WriteProject, StartProjectFromTheDirectoryOfTekDat) {
  TempDirectory dir;
  dir.MakeDirectory("work");
  // The second line of TEK.DAT, ending in a backslash, names the directory that holds the start
  // project ZZZDOM.DOM.
  dir.Put("TEK.DAT", "settings\r\nwork\\\r\n");
  dir.Put("work/ZZZDOM.DOM", Fixture("model/fixtures/old_v3.DOM"));
  const RunResult run = Kelmira(dir, "--write-project OUT.DOM");
  EXPECT_EQ(run.status, 0) << run.err;
  // The output name is taken before start-up changes the directory.
  EXPECT_EQ(dir.Read("OUT.DOM"), Fixture("model/fixtures/old_as_v4.DOM"));
  EXPECT_FALSE(dir.Exists("work/OUT.DOM"));
}

TEST(WriteProject, FailuresExitWithStatusOneAndLeaveNoFile) {
  std::string damaged = Fixture("model/fixtures/full_v4.DOM");
  damaged.replace(damaged.find("   2  250.500   0"), 17, "   2  250.5O0   0");
  // A tier whose lower course would overflow the course differences drawn.
  std::string farCourse = Fixture("model/fixtures/full_v4.DOM");
  const std::string tier = "       1      1     10    7.000    0.000    7.000    0.000";
  // The lower course 1 becomes the smallest 32-bit int, far outside -999 .. 999.
  farCourse.replace(farCourse.find(tier), tier.size(),
                    "       1 -2147483648     10    7.000    0.000    7.000    0.000");
  // link takes a target and returns a maker that creates a symbolic link to it; ASSERT_EQ is
  // allowed inside because the maker returns void.
  const auto link = [](const char* target) {
    return [target](const TempDirectory& dir, const char* name) {
      ASSERT_EQ(symlink(target, dir.Path(name).c_str()), 0);
    };
  };
  const auto fifo = [](const TempDirectory& dir, const char* name) {
    ASSERT_EQ(mkfifo(dir.Path(name).c_str(), 0600), 0);
  };
  struct Case {
    const char* what;
    const char* arguments;
    const char* message;         // expected within the message on standard error
    std::string startProject{};  // ZZZDOM.DOM named by TEK.DAT
    std::function<void(const TempDirectory&, const char*)> make{};  // makes SPECIAL.DOM
  };
  const Case cases[] = {
      {"damaged project", "--write-project OUT.DOM BROKEN", "BROKEN.DOM, line 8: "},
      {"missing project", "--write-project OUT.DOM NOWHERE", "NOWHERE.DOM"},
      {"damaged start project", "--write-project OUT.DOM", "ZZZDOM.DOM, line 8: ", damaged},
      {"unwritable target", "--write-project missing/OUT.DOM", "missing/OUT.DOM"},
      {"course beyond the range", "--write-project OUT.DOM FAR",
       "FAR.DOM, line 24: wall 1 tier 1: the tier's lower course outside -999 .. 999"},
      {"project a link to /dev/zero", "--write-project OUT.DOM SPECIAL",
       "SPECIAL.DOM: Not a regular file", "", link("/dev/zero")},
      {"project a FIFO", "--write-project OUT.DOM SPECIAL", "SPECIAL.DOM: Not a regular file", "",
       fifo},
      {"project a directory", "--write-project OUT.DOM SPECIAL", "SPECIAL.DOM: Is a directory", "",
       [](const TempDirectory& dir, const char* name) { dir.MakeDirectory(name); }},
      {"start project a link to /dev/zero", "--write-project OUT.DOM",
       "ZZZDOM.DOM: Not a regular file", "",
       [](const TempDirectory& dir, const char*) {
         // This case builds its own start project: TEK.DAT, with LF line ends, names the test
         // directory itself, and ZZZDOM.DOM there is a link to /dev/zero.
         dir.Put("TEK.DAT", "x\n.\n");
         ASSERT_EQ(symlink("/dev/zero", dir.Path("ZZZDOM.DOM").c_str()), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    dir.Put("BROKEN.DOM", damaged);
    dir.Put("FAR.DOM", farCourse);
    if (!c.startProject.empty()) {
      dir.Put("TEK.DAT", "x\n.\n");
      dir.Put("ZZZDOM.DOM", c.startProject);
    }
    if (c.make) c.make(dir, "SPECIAL.DOM");
    // The listing is taken only after every file of the case is in place, so the check below sees
    // only what the run left.
    const std::string before = dir.Listing();
    const RunResult run = Kelmira(dir, c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(dir.Listing(), before);  // no output, no temporary file
  }
}

TEST(WriteProject, HelpVersionAndUnusableOptions) {
  TempDirectory dir;
  const RunResult help = Kelmira(dir, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--write-project FILE"), std::string::npos);
  const RunResult version = Kelmira(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("kelmira ", 0), 0u) << version.out;
  // --write-project without its file is a usage error: status 2 and a message.
  const RunResult bad = Kelmira(dir, "--write-project");
  EXPECT_EQ(bad.status, 2);
  EXPECT_FALSE(bad.err.empty());
  // None of the three runs left a file behind.
  EXPECT_EQ(dir.Listing(), "");
}

}  // namespace
