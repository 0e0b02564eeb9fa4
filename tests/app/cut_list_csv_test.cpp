// The cut list and the sheets from the command line, read back with Python's csv module in
// each language: the totals equal the log tables' figures, the groups add up
// to every log, the material order's blanks are those of the cutting plan;
// after a cutting plan made by a key script the blank column is filled. A
// file that cannot be written fails with status 1 and leaves an older file
// as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/code_pages.h"
#include "drawings/cutting_plan_packing.h"
#include "drawings/material_totals.h"
#include "model/default_project.h"
#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

struct ProgramRun {
  int status = -1;
  std::string err;
};

ProgramRun Shell(const TempDirectory& dir, const std::string& command) {
  const int raw = std::system(
      ("cd '" + dir.path() + "' && " + command + " 2>'" + dir.Path(".stderr") + "'").c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = dir.Read(".stderr");
  std::remove(dir.Path(".stderr").c_str());
  return run;
}

std::string Kelmira(const std::string& arguments) { return "'" KELMIRA_BINARY "' " + arguments; }

nlohmann::json ReadBack(const TempDirectory& dir, const std::string& file, const char* separator,
                        const char* mark) {
  const std::string script = std::string(KELMIRA_TEST_DATA) + "/app/fixtures/read_cutlist.py";
  const std::string command = "python3 '" + script + "' '" + dir.Path(file) + "' '" + separator +
                              "' '" + mark + "' >'" + dir.Path(".json") + "'";
  const ProgramRun run = Shell(dir, command);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string text = dir.Read(".json");
  std::remove(dir.Path(".json").c_str());
  return nlohmann::json::parse(text.empty() ? "{}" : text);
}

// The log tables' totals of the default project: per wall, the beams, and
// the house, as counts, running metres (2 decimals) and volumes (3).
struct TotalsRow {
  int count;
  float L, Vs, Vr;
};

TotalsRow Expected(const drawings::GroupTotals& totals, const model::Project& project) {
  const drawings::MaterialVolumes v = drawings::VolumesOf(totals, project.settings);
  return {totals.count, v.L, v.Vs, v.Vr};
}

TEST(CutListCsv, EachLanguageReadsBackWithTheTablesTotalsAndThePlansBlanks) {
  auto project = std::make_unique<model::Project>();
  model::NewProject(*project);
  auto planned = std::make_unique<model::Project>(*project);
  drawings::CuttingPlanFigures figures;
  ASSERT_TRUE(drawings::ComputeCuttingPlan(*planned, {}, figures, nullptr));
  ASSERT_GT(figures.BlankCount, 0);

  struct Case {
    const char* language;
    const char* separator;
    const char* mark;
    const char* firstHeader;
  };
  const Case cases[] = {
      {"ru", ";", ",", "Обозначение"}, {"en", ",", ".", "Label"}, {"pl", ";", ",", "Oznaczenie"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TempDirectory dir;
    const ProgramRun run =
        Shell(dir, Kelmira("--language " + std::string(c.language) + " --export-cutlist cut.csv"));
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json r = ReadBack(dir, "cut.csv", c.separator, c.mark);
    EXPECT_TRUE(r["bom"]);
    EXPECT_TRUE(r["crlf"]);
    EXPECT_EQ(r["fields"], nlohmann::json::array({11}));
    EXPECT_EQ(r["header"][0], c.firstHeader);
    EXPECT_EQ(r["groupCountSum"], project->nLogs);
    EXPECT_EQ(r["blankColumn"], nlohmann::json::array());  // no cutting plan yet

    // Walls in order, the beams, then the house.
    ASSERT_EQ(r["totals"].size(), static_cast<std::size_t>(project->nWalls + 2));
    drawings::GroupTotals house;
    for (int k = 0; k <= project->nWalls; ++k) {
      const int group = k < project->nWalls ? k + 1 : 0;
      const drawings::GroupTotals totals = drawings::GroupTotalsOf(*project, group);
      house.count += totals.count;
      house.sum += totals.sum;
      const TotalsRow e = Expected(totals, *project);
      const nlohmann::json& row = r["totals"][static_cast<std::size_t>(k)];
      EXPECT_EQ(row[1], e.count) << row;
      EXPECT_NEAR(row[2].get<double>(), e.L, 0.006) << row;
      EXPECT_NEAR(row[3].get<double>(), e.Vs, 0.0006) << row;
      EXPECT_NEAR(row[4].get<double>(), e.Vr, 0.0006) << row;
    }
    const TotalsRow e = Expected(house, *project);
    const nlohmann::json& last = r["totals"].back();
    EXPECT_EQ(last[1], project->nLogs);
    EXPECT_NEAR(last[2].get<double>(), e.L, 0.006);
    EXPECT_NEAR(last[3].get<double>(), e.Vs, 0.0006);

    // The standard blanks, no long log in the default house, the total.
    const nlohmann::json& order = r["orderRows"];
    ASSERT_EQ(order.size(), 2u) << order;
    EXPECT_EQ(order[0][1], 600.0);
    EXPECT_EQ(order[0][2], figures.BlankCount);
    EXPECT_EQ(order[1][2], figures.BlankCount);
  }
}

// A key script that makes the cutting plan (main menu 9; the script ends there):
// the blank column names every blank of that plan, and the order counts them.
TEST(CutListCsv, AfterACuttingPlanTheBlankColumnIsFilled) {
  TempDirectory dir;
  const ProgramRun run = Shell(dir, Kelmira("--headless=1024x768 --keys-text ' 9' --language en "
                                            "--export-cutlist cut.csv"));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json r = ReadBack(dir, "cut.csv", ",", ".");
  const int blanks = r["orderRows"][0][2];
  ASSERT_GT(blanks, 0);
  ASSERT_EQ(r["blankColumn"].size(), static_cast<std::size_t>(blanks)) << r["blankColumn"];
  EXPECT_EQ(r["blankColumn"].front(), 1);
  EXPECT_EQ(r["blankColumn"].back(), blanks);
}

// A target that cannot be written: status 1, the reason on standard error,
// nothing left in the folder and the older file as it was. The read-only
// folder is a read-only bind mount in a mount namespace of its own (root
// may write into any folder whatever its permissions); without namespaces
// the case is skipped. A target below a plain file fails everywhere.
TEST(CutListCsv, AFailedWriteLeavesNothingAndTheOlderFileUntouched) {
  TempDirectory dir;
  dir.Put("plain", "x");
  ProgramRun run = Shell(dir, Kelmira("--export-cutlist plain/cut.csv"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("plain/cut.csv"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Listing(), "plain");

  dir.MakeDirectory("ro");
  dir.Put("ro/cut.csv", "older");
  if (Shell(dir, "unshare -rm true").status != 0) GTEST_SKIP() << "no mount namespaces here";
  run = Shell(dir, "unshare -rm sh -c 'mount --bind ro ro && mount -o remount,bind,ro ro ro && " +
                       Kelmira("--export-cutlist ro/cut.csv") + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("ro/cut.csv"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Read("ro/cut.csv"), "older");
  EXPECT_EQ(dir.Listing(), "plain ro");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("ro")),
                          std::filesystem::directory_iterator{}),
            1);
}

}  // namespace

namespace {

// --export-sheet from the command line: the kind and the extension are
// checked before anything runs (status 2); the PDF of the plan holds its
// pages; a target that cannot be written gives status 1 and leaves nothing.
TEST(SheetExport, CommandLine) {
  TempDirectory dir;
  for (const char* arguments :
       {"--export-sheet tables t.png", "--export-sheet walls t.pdf", "--export-sheet tables"}) {
    const ProgramRun run = Shell(dir, Kelmira(arguments));
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err, "") << arguments;
  }
  EXPECT_EQ(dir.Listing(), "");
  ProgramRun run = Shell(dir, Kelmira("--export-sheet plan plan.PDF"));
  ASSERT_EQ(run.status, 0) << run.err;
  run = Shell(dir, "sh -c 'pdfinfo plan.PDF >&2'");
  ASSERT_EQ(run.status, 0) << run.err;
  // The cutting plan's pages are A4 standing up.
  EXPECT_NE(run.err.find("595.276 x 841.89 pts (A4)"), std::string::npos) << run.err;
  dir.Put("plain", "x");
  run = Shell(dir, Kelmira("--export-sheet view plain/v.svg"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("plain/v.svg"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Listing(), "plain plan.PDF");

  // With a key script the sheets are written as the script leaves the
  // program: here the plan made by main menu 9, the same pages.
  run = Shell(dir, Kelmira("--headless=1024x768 --keys-text ' 9' --export-sheet plan after.pdf"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("after.pdf").size() > 0, true);
  run =
      Shell(dir, "sh -c 'pdfinfo plan.PDF | grep Pages: >&2; pdfinfo after.pdf | grep Pages: >&2'");
  const std::size_t second = run.err.find("Pages:", 1);
  ASSERT_NE(second, std::string::npos) << run.err;
  EXPECT_EQ(run.err.substr(0, second), run.err.substr(second)) << run.err;
}

}  // namespace
