// The .TBB log position file: its exact lines, and a write that fails
// leaving nothing behind.
#include "drawings/writers/log_positions_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

// Two logs at indexes 1 and 2, with a section of 22.5 by 14 and one negative x to check the sign
// within the fixed widths.
std::unique_ptr<model::Project> TwoLogs() {
  auto project = std::make_unique<model::Project>();
  project->settings.sectionWidth = 22.5f;
  project->settings.sectionHeight = 14.0f;
  project->nLogs = 2;
  model::Log& a = project->logs[1];
  a.x = -7.0f;
  a.y = 1234.56f;
  a.z = 7.0f;
  a.length = 614.05f;
  a.family = 1;
  model::Log& b = project->logs[2];
  b.x = 100.25f;
  b.y = 0.0f;
  b.z = 161.0f;
  b.length = 88.0f;
  b.family = 12;
  return project;
}

TEST(LogPositionsFile, FixedWidthLinesWithCrLf) {
  const auto project = TwoLogs();
  // Title, "  0", the section width and height to three decimals, the log count in 8 columns, then
  // per log x, y, z and length to one decimal in 8 columns and the family in 5, every line ending
  // in CRLF.
  EXPECT_EQ(drawings::LogPositionsText(*project, "Dom  nr 1"),
            "Dom  nr 1\r\n"
            "  0\r\n"
            "  22.500   14.000\r\n"
            "       2\r\n"
            "   -7.0  1234.6     7.0   614.0    1\r\n"
            "  100.2     0.0   161.0    88.0   12\r\n");
}

TEST(LogPositionsFile, EmptyProjectAndEmptyTitle) {
  const auto project = std::make_unique<model::Project>();
  // A default project gives a 14.000 by 14.000 section and no log lines; an empty title still gets
  // its own CRLF line.
  EXPECT_EQ(drawings::LogPositionsText(*project, ""),
            "\r\n  0\r\n  14.000   14.000\r\n       0\r\n");
}

TEST(LogPositionsFile, WrittenOrReportedWithoutDamage) {
  TempDirectory dir;
  const auto project = TwoLogs();
  std::string error;
  ASSERT_EQ(drawings::WriteLogPositions(dir.Path("A.TBB"), *project, "T", error), model::Status::Ok)
      << error;
  EXPECT_EQ(dir.Read("A.TBB"), drawings::LogPositionsText(*project, "T"));

  // The folder is missing, so the write reports FileError with a message, and the listing shows
  // that no part of B.TBB was left.
  EXPECT_EQ(drawings::WriteLogPositions(dir.Path("missing/B.TBB"), *project, "T", error),
            model::Status::FileError);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.Listing(), "A.TBB");
}

}  // namespace
