// Output files: a complete file replaces the target and keeps its
// permissions; a file that cannot be created or written leaves the target as
// it was and no temporary file behind.
#include "drawings/writers/output_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "graphics/pens.h"
#include "graphics/platform_keys.h"
#include "support/temp_directory.h"
#include "ui/headless_panel.h"

namespace {

using kelmira::test_support::TempDirectory;

void WriteManyLines(std::FILE* file) {
  for (int i = 0; i < 100000; ++i) std::fputs("0123456789012345678901234567890123456789\r\n", file);
}

void WriteHello(std::FILE* file) { std::fputs("hello\r\n", file); }

TEST(OutputFile, ReplacesTheTargetWhenComplete) {
  const TempDirectory dir;
  dir.Put("a.PLT", "old");
  ASSERT_EQ(::chmod(dir.Path("a.PLT").c_str(), 0640), 0);
  std::string error;
  ASSERT_EQ(drawings::WriteOutputFile(dir.Path("a.PLT"), WriteHello, error), model::Status::Ok)
      << error;
  EXPECT_EQ(dir.Read("a.PLT"), "hello\r\n");
  EXPECT_EQ(dir.Listing(), "a.PLT");
  struct stat st {};
  ASSERT_EQ(::stat(dir.Path("a.PLT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(OutputFile, AFileThatCannotBeCreatedIsReported) {
  const TempDirectory dir;
  std::string error;
  EXPECT_EQ(drawings::WriteOutputFile(dir.Path("missing/a.DXF"), WriteHello, error),
            model::Status::FileError);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.Listing(), "");
}

// A write that fails half-way (here the file size limit, as a full disk
// would) leaves the existing file untouched.
TEST(OutputFile, AFailedWriteLeavesTheExistingFile) {
  const TempDirectory dir;
  dir.Put("a.DXF", "old content");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const model::Status status = drawings::WriteOutputFile(dir.Path("a.DXF"), WriteManyLines, error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(status, model::Status::FileError);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.Read("a.DXF"), "old content");
  EXPECT_EQ(dir.Listing(), "a.DXF");
}

// A long output to a file, written the way the picture goes to a device:
// a line at a time, with the long drawings' key check between lines.
void WriteLongPicture(std::FILE* file) {
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  s.OutputMode = graphics::kOutputDevice;
  for (int i = 0; i < 100000 && !graphics::KeyWaiting(); ++i)
    std::fputs("  1.00  2.00  3\r\n", file);
  s.OutputMode = graphics::kOutputScreen;
}

class OutputFileKeys : public kelmira::test_support::HeadlessPanel {
 protected:
  void SetUp() override { StartScreen(640, 480); }
};

// An Escape typed while a file is written stops it like a long drawing: the
// file is not written, an existing one keeps its content, and no temporary
// file is left. Another key neither stops it nor is taken from the stream.
TEST_F(OutputFileKeys, EscapeStopsTheOutputAndLeavesNoFile) {
  const TempDirectory dir;
  dir.Put("old.UGF", "old content");
  std::string error;
  Keys("{Esc}");
  EXPECT_EQ(drawings::WriteOutputFile(dir.Path("old.UGF"), WriteLongPicture, error),
            model::Status::FileError);
  EXPECT_NE(error.find("Output stopped with Esc"), std::string::npos) << error;
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(drawings::WriteOutputFile(dir.Path("new.UGF"), WriteLongPicture, error),
            model::Status::Ok)
      << "the next output is not abandoned too";
  Keys("{Esc}");
  EXPECT_EQ(drawings::WriteOutputFile(dir.Path("other.UGF"), WriteLongPicture, error),
            model::Status::FileError);
  EXPECT_EQ(dir.Read("old.UGF"), "old content");
  EXPECT_EQ(dir.Listing(), "new.UGF old.UGF");
  EXPECT_EQ(dir.Read("new.UGF").size(), 100000u * 17u);

  Keys("x");
  EXPECT_EQ(drawings::WriteOutputFile(dir.Path("x.UGF"), WriteLongPicture, error),
            model::Status::Ok);
  EXPECT_EQ(dir.Read("x.UGF").size(), 100000u * 17u);
  EXPECT_FALSE(AllKeysRead());
  EXPECT_EQ(platform::ReadKey(), 'x');
}

}  // namespace
