// The program run as a batch with --export-logs: the start-up project's logs
// as JSON, from the default project or a named project file; exit status 1 and
// nothing written when the project or the output cannot be used.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "model/default_project.h"
#include "model/log_export.h"
#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

struct ProgramRun {
  int status = -1;
  std::string err;
};

ProgramRun Kelmira(const TempDirectory& dir, const std::string& arguments) {
  const std::string command = "cd '" + dir.path() + "' && '" KELMIRA_BINARY "' " + arguments +
                              " 2>'" + dir.Path(".stderr") + "'";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = dir.Read(".stderr");
  std::remove(dir.Path(".stderr").c_str());
  return run;
}

TEST(ExportLogs, DefaultProjectAsTheModelHoldsIt) {
  TempDirectory dir;
  const ProgramRun run = Kelmira(dir, "--export-logs logs.json");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(dir.Listing(), "logs.json");
  auto project = std::make_unique<model::Project>();
  model::NewProject(*project);
  EXPECT_EQ(dir.Read("logs.json"), model::LogsJson(*project));
  EXPECT_EQ(nlohmann::json::parse(dir.Read("logs.json"))["nLogs"], 92);
}

// A project written by the program and read back gives the same logs.
TEST(ExportLogs, NamedProjectFile) {
  TempDirectory dir;
  ASSERT_EQ(Kelmira(dir, "--write-project HOUSE.DOM").status, 0);
  const ProgramRun run = Kelmira(dir, "--export-logs logs.json HOUSE");
  ASSERT_EQ(run.status, 0) << run.err;
  auto project = std::make_unique<model::Project>();
  model::NewProject(*project);
  EXPECT_EQ(dir.Read("logs.json"), model::LogsJson(*project));
}

TEST(ExportLogs, NothingWrittenWhenTheProjectOrTheFileFails) {
  TempDirectory dir;
  ProgramRun run = Kelmira(dir, "--export-logs logs.json MISSING");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err, "");
  run = Kelmira(dir, "--export-logs nowhere/logs.json");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("nowhere/logs.json"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Listing(), "");
}

}  // namespace
