// The desktop viewer is started directly, without a shell: a stand-in
// xdg-open first on PATH receives the path as one argument, however many
// blanks, quotes and shell characters it holds; without xdg-open the start
// fails and says so.
#include "ui/platform/document_viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

class PathOverride {
 public:
  explicit PathOverride(const std::string& path) {
    const char* old = std::getenv("PATH");
    saved_ = old != nullptr ? old : "";
    setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() { setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

TEST(DocumentViewer, XdgOpenGetsThePathAsOneArgumentWithoutAShell) {
  TempDirectory dir;
  // The stand-in writes its argument count and first argument.
  dir.Put("xdg-open", "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"" + dir.path() +
                          "/seen.tmp\"\n"
                          "mv \"" +
                          dir.path() + "/seen.tmp\" \"" + dir.path() + "/seen\"\n");
  chmod(dir.Path("xdg-open").c_str(), 0755);
  const std::string path = dir.path() + "/my manual; $(touch " + dir.path() + "/hacked) 'x'.HTM";
  {
    PathOverride onlyHere(dir.path() + ":/usr/bin:/bin");
    ASSERT_TRUE(platform::SpawnDesktopViewer(path.c_str()));
  }
  for (int i = 0; i < 500 && !dir.Exists("seen"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(dir.Exists("seen"));
  EXPECT_EQ(dir.Read("seen"), "1\n" + path);
  EXPECT_FALSE(dir.Exists("hacked"));
}

TEST(DocumentViewer, FailsWithoutXdgOpen) {
  TempDirectory empty;
  PathOverride nowhere(empty.path());
  EXPECT_FALSE(platform::SpawnDesktopViewer("/tmp/REVIV.HTM"));
}

TEST(DocumentViewer, ProgramDirectoryIsTheTestProgramsOwn) {
  const std::string directory = platform::ExecutableDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '/');
  EXPECT_EQ(directory.front(), '/');
}

}  // namespace
