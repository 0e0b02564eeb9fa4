// The glTF binary of the house: the validator finds nothing to report for
// the default and the capacity house; a node per log under a root per wall,
// beams as roots; metres with Y up; 32-bit indices only for a mesh that
// needs them.
#include "drawings/model3d/gltf_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/files.h"
#include "model/default_project.h"
#include "model/log_generation.h"
#include "support/log_test_projects.h"
#include "support/temp_directory.h"
#include "tests/drawings/house_fixture.h"
#include "tests/drawings/model3d/node_check.h"

namespace {

using drawings::LogMesh;
using kelmira::test_support::NodeCheckerMissing;
using kelmira::test_support::RunNodeCheck;
using kelmira::test_support::TempDirectory;

nlohmann::json JsonChunk(const std::string& glb) {
  std::uint32_t length = 0;
  std::memcpy(&length, glb.data() + 12, 4);
  return nlohmann::json::parse(glb.substr(20, length));
}

class GltfModelTest : public kelmira::test_support::HouseScreen {
 protected:
  // The validator's report of `glb`, written to a file.
  nlohmann::json Check(const std::string& glb) {
    const std::string path = directory.Path("house.glb");
    std::string error;
    EXPECT_TRUE(base::WriteFileAtomically(path, glb, error)) << error;
    return RunNodeCheck("check_gltf.mjs", path).value_or(nlohmann::json{});
  }

  // What the scene of `project` must hold: a node per log, a root per wall
  // with that wall's logs, the beams at the root.
  void ExpectHouse(const model::Project& project, const nlohmann::json& report) {
    int beams = 0;
    std::vector<int> wallLogs(static_cast<std::size_t>(project.nWalls) + 1, 0);
    for (int i = 1; i <= project.nLogs; ++i) {
      const int w = project.logs[i].wall;
      if (w == 0)
        ++beams;
      else
        ++wallLogs.at(static_cast<std::size_t>(w));
    }
    EXPECT_EQ(report["errors"], 0) << report;
    EXPECT_EQ(report["warnings"], 0) << report;
    EXPECT_EQ(report["infos"], 0) << report;
    EXPECT_EQ(report["logNodes"], project.nLogs);
    EXPECT_EQ(report["meshNodes"], project.nLogs);
    EXPECT_EQ(report["nodes"], project.nLogs + project.nWalls);
    int wallRoots = 0;
    int beamRoots = 0;
    for (const nlohmann::json& root : report["roots"]) {
      if (root["mesh"]) {
        ++beamRoots;
      } else {
        ++wallRoots;
        EXPECT_EQ(root["children"], wallLogs.at(static_cast<std::size_t>(wallRoots)));
      }
    }
    EXPECT_EQ(wallRoots, project.nWalls);
    EXPECT_EQ(beamRoots, beams);
  }

  TempDirectory directory;
};

TEST_F(GltfModelTest, DefaultHouseValidatesWithOneNodePerLog) {
  if (const std::string missing = NodeCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  const model::Project& p = Project();
  const std::string glb = drawings::GltfBinary(p, drawings::HouseFaces(p));
  const nlohmann::json report = Check(glb);
  ExpectHouse(p, report);
  EXPECT_GT(report["triangles"].get<int>(), 0);
  EXPECT_EQ(report["indexTypes"], nlohmann::json::array({5123}));

  // The logs' extras name them; the first node is log 1.
  const nlohmann::json gltf = JsonChunk(glb);
  const nlohmann::json& first = gltf["nodes"][0];
  EXPECT_EQ(first["extras"]["log"], 1);
  EXPECT_EQ(first["extras"]["wall"], p.logs[1].wall);
  EXPECT_EQ(first["extras"]["course"], p.logs[1].course);
  EXPECT_EQ(first["extras"]["group"], p.logs[1].sameAs);
  EXPECT_EQ(first["name"], drawings::LogFaces(p, 1).label);
  // One material per hue family the logs use (the default house: families
  // 1 and 2 of the walls, the beams of direction 1 or 2 among them).
  EXPECT_EQ(report["materials"], 2);
}

TEST_F(GltfModelTest, CapacityHouseValidatesAndStaysSmall) {
  if (const std::string missing = NodeCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  auto project = std::make_unique<model::Project>();
  kelmira::test_support::MakeCapacityProject(*project);
  model::GenerateLogs(*project);
  ASSERT_EQ(project->nLogs, model::kMaxLogs);
  const std::string glb = drawings::GltfBinary(*project, drawings::HouseFaces(*project));
  EXPECT_LT(glb.size(), 30u * 1024u * 1024u);
  ExpectHouse(*project, Check(glb));
}

// A vertex at (x, y, z) cm lies at (x, z, −y) / 100 in the file; a mesh of
// more than 65535 vertices takes 32-bit indices, the others keep 16-bit ones,
// and the file still validates.
TEST_F(GltfModelTest, MetresWithYUpAndIndicesAsWideAsNeeded) {
  LogMesh small;
  small.log = 1;
  small.hue = 3;
  small.vertices = {
      {100, 200, 300, 0, -1, 0}, {100, 200, 400, 0, -1, 0}, {200, 200, 300, 0, -1, 0}};
  small.indices = {0, 1, 2};
  LogMesh large;
  large.log = 2;
  large.hue = 6;
  for (int k = 0; k < 70000; ++k) {
    const float x = static_cast<float>(k);
    large.vertices.push_back({x, 0, 0, 0, -1, 0});
    large.vertices.push_back({x, 0, 10, 0, -1, 0});
    if (k > 0) {
      const auto v = static_cast<std::uint32_t>(2 * k);
      large.indices.insert(large.indices.end(), {v - 2, v, v - 1, v - 1, v, v + 1});
    }
  }
  model::Project& p = Project();
  p.nWalls = 0;
  const std::string glb = drawings::GltfBinary(p, {small, large});
  const nlohmann::json gltf = JsonChunk(glb);
  const nlohmann::json& position = gltf["accessors"][0];
  EXPECT_EQ(position["min"], nlohmann::json::array({1.0, 3.0, -2.0}));
  EXPECT_EQ(position["max"], nlohmann::json::array({2.0, 4.0, -2.0}));
  const nlohmann::json& normal = gltf["accessors"][1];
  EXPECT_EQ(normal["byteOffset"], 12);
  EXPECT_EQ(gltf["bufferViews"][0]["byteStride"], 24);
  EXPECT_EQ(gltf["materials"].size(), 2u);

  if (const std::string missing = NodeCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  const nlohmann::json report = Check(glb);
  EXPECT_EQ(report["errors"], 0) << report;
  EXPECT_EQ(report["warnings"], 0) << report;
  EXPECT_EQ(report["indexTypes"], nlohmann::json::array({5123, 5125}));
}

}  // namespace
