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

#include "support/temp_directory.h"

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

}  // namespace
