// Dowels and beams made through the menus by a key script, from a new
// project: a dowel drawn from 100 cm down to 20 cm, then moved along its wall
// with "]" keeping its heights; beams placed between Y axes picked 5 then 2,
// two in a row, Esc ending the placing; a Y axis and an X axis refused. The
// saved file is the expected one, and the logs the program ends with carry
// the hole and the beam logs where the picked points put them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_directory.h"
#include "support/test_data.h"

namespace {

using kelmira::test_support::TempDirectory;

int Kelmira(const TempDirectory& dir, const std::string& arguments, std::string& err) {
  const std::string command = "cd '" + dir.path() + "' && '" KELMIRA_BINARY "' " + arguments +
                              " >/dev/null 2>'" + dir.Path(".stderr") + "'";
  const int raw = std::system(command.c_str());
  err = dir.Read(".stderr");
  std::remove(dir.Path(".stderr").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(DowelsAndBeamsScript, SavedProjectAndLogsAreTheExpectedOnes) {
  TempDirectory dir;
  std::string err;
  // New project: X axes 0, 300, 600 and Y axes 0, 150, 300, 450, 600 (the
  // outer ones bound inwards); walls on X axes 1 and 3, 10 courses. The script
  // then works in the walls menu: dowels on wall 2 (start point y = 7), beams,
  // and saves the project as OUT.
  const int status = Kelmira(dir,
                             "--headless=1024x768 --keys '" KELMIRA_TEST_DATA
                             "/app/fixtures/dowels_beams.keys' --export-logs LOGS.json",
                             err);
  ASSERT_EQ(status, 0) << err;
  EXPECT_EQ(dir.Read("OUT.DOM"),
            kelmira::test_support::ReadTestData("app/fixtures/dowels_beams.DOM"));

  const nlohmann::json logs = nlohmann::json::parse(dir.Read("LOGS.json"));
  int drilled = 0;
  int beams = 0;
  for (const nlohmann::json& log : logs["logs"]) {
    const float z = log["z"];
    const float y = log["y"];
    if (log["wall"] == 2) {
      // The dowel stands at y = 307 (offset 300) from 20 to 100 cm.
      if (z >= 20.0f && z <= 100.0f) {
        ASSERT_EQ(log["dowelHoles"].size(), 1u) << log;
        EXPECT_FLOAT_EQ(y + log["dowelHoles"][0].get<float>(), 307.0f);
        ++drilled;
      } else {
        EXPECT_TRUE(log["dowelHoles"].empty()) << log;
      }
    } else if (log["wall"] == 0) {
      // From the outer face of Y axis 2 (150 − 7) to that of Y axis 5, bound
      // inwards (600 − 7 + 7), at the picked X and height.
      const float x = log["x"];
      EXPECT_EQ(x, beams == 0 ? 250.0f : 400.0f);
      EXPECT_EQ(y, 143.0f);
      EXPECT_EQ(log["length"].get<float>(), 457.0f);
      EXPECT_EQ(z, 280.0f);
      EXPECT_EQ(log["dirY"].get<float>(), 1.0f);
      ++beams;
    } else {
      EXPECT_TRUE(log["dowelHoles"].empty()) << log;
    }
  }
  EXPECT_EQ(drilled, 6);  // courses at 28 … 98
  EXPECT_EQ(beams, 2);
}

}  // namespace
