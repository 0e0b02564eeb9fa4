// The IFC file of the house read back by web-ifc: a wall per wall, a member
// per log with a mesh as long as the log, a beam per beam, an opening voiding
// its wall per opening (log splits are none), a dowel fastener per dowel;
// labels in any alphabet; the same bytes and GUIDs for the same house.
#include "drawings/model3d/ifc_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "base/axis_letters.h"
#include "base/code_pages.h"
#include "base/files.h"
#include "drawings/labels.h"
#include "model/default_project.h"
#include "model/log_generation.h"
#include "model/output_settings.h"
#include "model/project_file_reader.h"
#include "support/temp_directory.h"
#include "tests/drawings/house_fixture.h"
#include "tests/drawings/model3d/node_check.h"

namespace {

using kelmira::test_support::NodeCheckerMissing;
using kelmira::test_support::RunNodeCheck;
using kelmira::test_support::TempDirectory;

// The project of a fixture (empty: the default house), its logs generated.
std::unique_ptr<model::Project> House(const std::string& fixture) {
  auto project = std::make_unique<model::Project>();
  if (fixture.empty()) {
    model::NewProject(*project);
    return project;
  }
  std::string title;
  std::string message;
  model::OutputSettings output;
  const model::ProjectReadResult read = model::LoadProjectFile(
      std::string(KELMIRA_TEST_DATA "/") + fixture, *project, title, output, message);
  EXPECT_TRUE(read.ok()) << base::Cp866ToUtf8(message);
  model::GenerateLogs(*project);
  return project;
}

class IfcModelTest : public kelmira::test_support::HouseScreen {
 protected:
  void TearDown() override {
    base::SelectAxisLetters(2);
    HouseScreen::TearDown();
  }
  TempDirectory directory;
};

// Each house: the default one, one with dowels and beams, one with free,
// typed and figured openings and log splits. The axis letters are Cyrillic,
// so labels need the file's escapes.
TEST_F(IfcModelTest, WebIfcFindsEveryElementAndEveryLogAsLongAsItIs) {
  if (const std::string missing = NodeCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  base::SelectAxisLetters(0);
  for (const std::string fixture :
       {"", "app/fixtures/dowels_beams.DOM", "app/fixtures/openings_split_types.DOM"}) {
    SCOPED_TRACE(fixture);
    const std::unique_ptr<model::Project> p = House(fixture);
    int beams = 0, openings = 0, dowels = 0;
    for (int i = 1; i <= p->nLogs; ++i) beams += p->logs[i].wall == 0 ? 1 : 0;
    for (int w = 1; w <= p->nWalls; ++w) {
      for (int k = 1; k <= p->walls[w].nOpenings; ++k) {
        openings += p->walls[w].openings[k].openingKind == model::kLogSplit ? 0 : 1;
      }
      dowels += p->walls[w].nDowels;
    }
    const std::string path = directory.Path("house.ifc");
    std::string error;
    ASSERT_TRUE(
        base::WriteFileAtomically(path, drawings::IfcModel(*p, drawings::HouseFaces(*p)), error));
    const nlohmann::json report = RunNodeCheck("check_ifc.mjs", path).value_or(nlohmann::json{});
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["schema"], "IFC4");
    EXPECT_EQ(report["walls"], p->nWalls);
    EXPECT_EQ(report["members"], p->nLogs - beams);
    EXPECT_EQ(report["beams"], beams);
    EXPECT_EQ(report["openings"], openings);
    EXPECT_EQ(report["voids"], openings);
    EXPECT_EQ(report["fasteners"], dowels);
    EXPECT_EQ(report["dowels"], dowels);
    EXPECT_EQ(report["materials"], 1);
    ASSERT_EQ(report["elements"].size(), static_cast<std::size_t>(p->nLogs));
    for (const nlohmann::json& e : report["elements"]) {
      const int i = std::stoi(e["tag"].get<std::string>());
      ASSERT_GE(i, 1);
      ASSERT_LE(i, p->nLogs);
      SCOPED_TRACE(i);
      EXPECT_EQ(e["name"], base::Cp866ToUtf8(drawings::LogLabel(*p, i)));
      EXPECT_EQ(e["beam"], p->logs[i].wall == 0);
      EXPECT_GT(e["triangles"].get<int>(), 0);
      EXPECT_NEAR(e["extent"].get<double>(), std::fabs(p->logs[i].length) / 100.0, 0.001);
    }
  }
}

// Two writes of one house are the same bytes; every GUID is a valid one (22
// characters of the IFC alphabet, the first 0 … 3) and none repeats.
TEST_F(IfcModelTest, TheSameHouseGivesTheSameBytesAndDistinctGuids) {
  const std::unique_ptr<model::Project> p = House("app/fixtures/openings_split_types.DOM");
  const std::string first = drawings::IfcModel(*p, drawings::HouseFaces(*p));
  const std::string second =
      drawings::IfcModel(*House("app/fixtures/openings_split_types.DOM"), drawings::HouseFaces(*p));
  EXPECT_TRUE(first == second);
  EXPECT_EQ(first.substr(0, 13), "ISO-10303-21;");
  // The entities that start with a GUID.
  const std::regex rooted(
      R"(=IFC(REL[A-Z]+|PROJECT|SITE|BUILDING|BUILDINGSTOREY|WALL|MEMBER|BEAM|OPENINGELEMENT|)"
      R"(MECHANICALFASTENER|PROPERTYSET|ELEMENTQUANTITY)\('([^']*)')");
  const std::regex guid("[0-3][0-9A-Za-z_$]{21}");
  std::set<std::string> guids;
  int rootedCount = 0;
  for (auto it = std::sregex_iterator(first.begin(), first.end(), rooted);
       it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[2];
    EXPECT_TRUE(std::regex_match(text, guid)) << text;
    guids.insert(text);
    ++rootedCount;
  }
  // A log has five: itself, its property set, its quantities and the two
  // relations.
  EXPECT_GT(rootedCount, 5 * p->nLogs);
  EXPECT_EQ(guids.size(), static_cast<std::size_t>(rootedCount));
  EXPECT_NE(drawings::IfcGuid("log/1"), drawings::IfcGuid("log/2"));
  EXPECT_EQ(drawings::IfcGuid("log/1"), drawings::IfcGuid("log/1"));
}

}  // namespace
