// The sheet commands run headless through the menus: the .TBB file written
// from the log tables, line by line against the logs the program exports at
// the script's end, and the cutting plan's blank numbers in that export.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

struct RunResult {
  int status = -1;
  std::string err;
};

// The program headless in `dir` with the key script (single-quoted for the
// shell) and further arguments.
RunResult Headless(const TempDirectory& dir, const std::string& keys, const std::string& more) {
  const std::string command = "cd '" + dir.path() +
                              "' && '" KELMIRA_BINARY "' --headless=1024x768 --keys-text '" + keys +
                              "' " + more + " >/dev/null 2>'" + dir.Path(".stderr") + "'";
  const int raw = std::system(command.c_str());
  RunResult run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = dir.Read(".stderr");
  std::remove(dir.Path(".stderr").c_str());
  return run;
}

std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// A number written with one decimal stands for the float rounded to 0.1.
bool ShowsTenths(const std::string& field, double value) {
  return std::abs(std::stod(field) - value) <= 0.05 + 1e-4;
}

// Description screen, main menu item 8, item 6, the name, Enter; then back to
// the main menu. The file is written through the menus; the logs are
// exported as the program ends.
TEST(SheetCommands, LogPositionFileMatchesTheLogTable) {
  TempDirectory dir;
  const RunResult run = Headless(dir, " 86DOMEK{Enter}{Esc}", "--export-logs logs.json");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json logs = nlohmann::json::parse(dir.Read("logs.json"));
  const std::vector<std::string> lines = CrLfLines(dir.Read("DOMEK.TBB"));
  const int n = logs["nLogs"];
  ASSERT_GT(n, 0);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(n) + 4);
  EXPECT_EQ(lines[1], "  0");
  EXPECT_EQ(lines[2], "  14.000   14.000");
  EXPECT_EQ(lines[3], "      " + std::to_string(n));
  for (int i = 0; i < n; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i) + 4];
    const nlohmann::json& log = logs["logs"][static_cast<std::size_t>(i)];
    ASSERT_EQ(line.size(), 36u) << line;
    // x, y, z, length: 7 wide with one decimal and a blank after each.
    const char* names[] = {"x", "y", "z", "length"};
    for (int f = 0; f < 4; ++f) {
      const std::string field = line.substr(static_cast<std::size_t>(f) * 8, 7);
      EXPECT_EQ(field.find('.'), 5u) << line;
      EXPECT_TRUE(ShowsTenths(field, log[names[f]].get<double>()))
          << "log " << i + 1 << " " << names[f] << ": " << line;
      EXPECT_EQ(line[static_cast<std::size_t>(f) * 8 + 7], ' ') << line;
    }
    EXPECT_EQ(std::stoi(line.substr(32)), log["family"].get<int>()) << line;
  }
}

// Main menu item 9 plans the default project's logs into 600 cm blanks with a
// 1 cm gap; the export at the end shows every log's blank, and each blank
// holds logs plus gaps of at most 600 cm. The plan is left with "]": an
// Escape waiting behind the 9 would abandon it.
TEST(SheetCommands, CuttingPlanBlankNumbersReachTheExport) {
  TempDirectory dir;
  const RunResult run = Headless(dir, " 9]", "--export-logs logs.json");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json logs = nlohmann::json::parse(dir.Read("logs.json"));
  std::vector<double> used(200, -1.0);
  int blanks = 0;
  for (const nlohmann::json& log : logs["logs"]) {
    const int b = log["blankNumber"];
    ASSERT_GE(b, 1) << log["n"];  // no log of the default house is longer
    ASSERT_LT(b, 200);
    used[static_cast<std::size_t>(b)] += log["length"].get<double>() + 1.0;
    blanks = std::max(blanks, b);
  }
  EXPECT_EQ(blanks, 54);
  for (int b = 1; b <= blanks; ++b) EXPECT_LE(used[static_cast<std::size_t>(b)], 600.0) << b;
}

}  // namespace
