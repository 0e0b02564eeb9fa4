// The JSON log export: field names and order, floats that read back as the
// same 4-byte float, the walls' opening order, and writing through a
// temporary file.
#include "model/log_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/default_project.h"
#include "model/log_generation.h"
#include "support/log_test_projects.h"

namespace {

using Json = nlohmann::ordered_json;

// Collects keys in stored order; with ordered_json that is the order of the parsed text, so the
// comparisons check the writer's field order.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

class LogExport : public ::testing::Test {
 protected:
  // The fixture heap-owns the project and the tests reach it through the reference p.
  std::unique_ptr<model::Project> owner = std::make_unique<model::Project>();
  model::Project& p = *owner;
};

TEST_F(LogExport, DefaultProjectInTheDocumentedForm) {
  model::NewProject(p);
  const Json root = Json::parse(model::LogsJson(p));
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"nLogs", "walls", "logs"}));
  // The default project yields 92 logs in four walls, and nLogs agrees with the array length.
  EXPECT_EQ(root["nLogs"], 92);
  ASSERT_EQ(root["logs"].size(), 92u);
  ASSERT_EQ(root["walls"].size(), 4u);
  EXPECT_EQ(Keys(root["walls"][0]),
            (std::vector<std::string>{"wall", "firstCourse", "lastCourse", "openingOffsets"}));
  // Wall 3 holds openings at 100 and 300; wall 2 has none and still gets an empty array rather
  // than a missing key.
  EXPECT_EQ(root["walls"][2]["openingOffsets"], Json::parse("[100.0, 300.0]"));
  EXPECT_EQ(root["walls"][1]["openingOffsets"], Json::array());

  const Json& first = root["logs"][0];
  EXPECT_EQ(Keys(first),
            (std::vector<std::string>{
                "n",           "length",      "sectionWidth", "courseHeight", "x",      "y",
                "z",           "dirX",        "dirY",         "wall",         "tier",   "course",
                "family",      "pieceNumber", "edgeHalf",     "startEnd",     "endEnd", "sameAs",
                "blankNumber", "bottomCuts",  "topCuts",      "dowelHoles"}));
  // Wall 1 on X axis 1 (20, side +1): centre x = 27, from y = 37 - 14.
  EXPECT_EQ(first["n"], 1);
  EXPECT_EQ(first["length"], 384.0);
  EXPECT_EQ(first["x"], 27.0);
  EXPECT_EQ(first["y"], 23.0);
  EXPECT_EQ(first["blankNumber"], 0);
  ASSERT_EQ(first["topCuts"].size(), 2u);
  const Json& cut = first["topCuts"][0];
  EXPECT_EQ(Keys(cut),
            (std::vector<std::string>{"position", "angle", "width", "depth", "cutKind"}));
  EXPECT_EQ(cut,
            Json::parse(R"({"position":14.0,"angle":0.0,"width":14.0,"depth":3.5,"cutKind":0})"));
  // The last two logs are the beams.
  EXPECT_EQ(root["logs"][91]["wall"], 0);
  EXPECT_EQ(root["logs"][91]["pieceNumber"], 2);
  EXPECT_EQ(root["logs"][91]["x"], 250.0);
  // Square crossings are written as 0.0, never -0.0.
  EXPECT_EQ(model::LogsJson(p).find("-0.0"), std::string::npos);
}

// Every float of a project full of slanted walls reads back as the very same
// 4-byte float, and is written with at most 9 significant digits.
TEST_F(LogExport, FloatsReadBackAsTheSameFloats) {
  // The helper fills p with slanted walls; GenerateLogs then builds the log table that the export
  // reads.
  kelmira::test_support::MakeRandomProject(p, 3, kelmira::test_support::ProjectStyle::NearParallel);
  model::GenerateLogs(p);
  const std::string text = model::LogsJson(p);
  const Json root = Json::parse(text);
  ASSERT_EQ(root["logs"].size(), static_cast<std::size_t>(p.nLogs));
  int slanted = 0;
  for (int i = 1; i <= p.nLogs; ++i) {
    const model::Log& log = p.logs[i];
    const Json& item = root["logs"][static_cast<std::size_t>(i - 1)];
    // Reading a value as double and narrowing it to float must give back the stored float exactly,
    // so the text keeps enough digits to round-trip.
    const auto same = [](const Json& value, float expected) {
      return static_cast<float>(value.get<double>()) == expected;
    };
    EXPECT_TRUE(same(item["x"], log.x)) << i;
    EXPECT_TRUE(same(item["y"], log.y)) << i;
    EXPECT_TRUE(same(item["dirX"], log.dirX)) << i;
    EXPECT_TRUE(same(item["length"], log.length)) << i;
    ASSERT_EQ(item["bottomCuts"].size(), static_cast<std::size_t>(log.nBottomCuts));
    for (int k = 1; k <= log.nBottomCuts; ++k) {
      EXPECT_TRUE(same(item["bottomCuts"][static_cast<std::size_t>(k - 1)]["angle"],
                       log.bottomCuts[k].angle));
      EXPECT_TRUE(same(item["bottomCuts"][static_cast<std::size_t>(k - 1)]["position"],
                       log.bottomCuts[k].position));
    }
    ASSERT_EQ(item["dowelHoles"].size(), static_cast<std::size_t>(log.nDowelHoles));
    for (int k = 1; k <= log.nDowelHoles; ++k) {
      EXPECT_TRUE(same(item["dowelHoles"][static_cast<std::size_t>(k - 1)], log.dowelHoles[k]));
    }
    // Logs with both direction components non-zero are counted, so the test fails if no slanted
    // log was produced.
    if (log.dirX != 0.0f && log.dirY != 0.0f) ++slanted;
  }
  EXPECT_GT(slanted, 0);
  // No number carries more than 9 significant digits.
  std::istringstream words(text);
  // Whitespace-split words also hold keys and brackets; only their digits are counted.
  for (std::string word; words >> word;) {
    std::size_t digits = 0;
    // Zeros before the first non-zero digit are not significant, and counting stops at an
    // exponent: 0.100000001 counts 9 and -20.0 counts 3.
    bool leading = true;
    for (const char c : word) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') leading = false;
      if (c >= '0' && c <= '9' && !leading) ++digits;
    }
    EXPECT_LE(digits, 9u) << word;
  }
}

TEST_F(LogExport, OpeningOffsetsInTheOrderGenerationLeftThem) {
  model::NewProject(p);
  model::Wall& wall = p.walls[1];
  wall.nOpenings = 0;
  // The openings are added out of offset order: 300.5, 0.1, -20.
  wall.openings[++wall.nOpenings] = model::Opening{300.5f, 500.0f, -1, 10, 10, 0};
  wall.openings[++wall.nOpenings] = model::Opening{0.1f, 500.0f, -2, 10, 10, 0};
  wall.openings[++wall.nOpenings] = model::Opening{-20.0f, 500.0f, 0, 10, 10, 0};
  // Generation reorders the wall's openings by offset, and the export writes them in that order.
  model::GenerateLogs(p);
  const Json root = Json::parse(model::LogsJson(p));
  // 0.1f is written to 9 significant digits as 0.100000001, not as 0.1.
  EXPECT_EQ(root["walls"][0]["openingOffsets"], Json::parse("[-20.0, 0.100000001, 300.5]"));
}

TEST_F(LogExport, ValuesJsonCannotHoldBecomeNull) {
  kelmira::test_support::ClearProject(p);
  // One log with hand-set values and no generation isolates how the writer treats non-finite
  // numbers and negative zero.
  p.nLogs = 1;
  p.logs[1].length = std::numeric_limits<float>::infinity();
  p.logs[1].x = std::numeric_limits<float>::quiet_NaN();
  p.logs[1].y = -0.0f;
  const Json root = Json::parse(model::LogsJson(p));
  // JSON has no infinity or NaN, so both come out as null.
  EXPECT_TRUE(root["logs"][0]["length"].is_null());
  EXPECT_TRUE(root["logs"][0]["x"].is_null());
  EXPECT_EQ(root["logs"][0]["y"].dump(), "0.0");
}

TEST_F(LogExport, WritesTheWholeFileOrNothing) {
  model::NewProject(p);
  // The process id keeps this directory apart from those of other test runs.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kelmira_log_export_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "logs.json").string();
  {
    // A file with old content checks that the export replaces it completely.
    std::ofstream old(path);
    old << "old content";
  }
  ASSERT_EQ(model::ExportLogs(p, path), model::Status::Ok);
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), model::LogsJson(p));

  std::string error;
  // A path inside a directory that does not exist fails with FileError and fills the error text,
  // and the directory is not created.
  EXPECT_EQ(model::ExportLogs(p, (dir / "missing" / "logs.json").string(), &error),
            model::Status::FileError);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  std::size_t files = 0;
  // Counts the directory's entries after both exports; only logs.json should remain.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind
  std::filesystem::remove_all(dir);
}

}  // namespace
