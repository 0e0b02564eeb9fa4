// The program run with --export-model: the start-up project's house as a
// .glb or .ifc file chosen by the extension, or the model a key script
// leaves; other extensions refused with status 2; a file that cannot be
// written leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "model/default_project.h"
#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

struct ProgramRun {
  int status = -1;
  std::string err;
};

ProgramRun Kelmira(const TempDirectory& dir, const std::string& arguments) {
  const std::string command = "cd '" + dir.path() + "' && '" KELMIRA_BINARY "' " + arguments +
                              " >/dev/null 2>'" + dir.Path(".stderr") + "'";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = dir.Read(".stderr");
  std::remove(dir.Path(".stderr").c_str());
  return run;
}

nlohmann::json GltfJson(const std::string& glb) {
  std::uint32_t length = 0;
  if (glb.size() < 20) return {};
  std::memcpy(&length, glb.data() + 12, 4);
  return nlohmann::json::parse(glb.substr(20, length), nullptr, false);
}

// The extension chooses the format whatever its case.
TEST(ExportModel, TheExtensionChoosesTheFormat) {
  TempDirectory dir;
  ProgramRun run = Kelmira(dir, "--export-model house.glb");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(dir.Listing(), "house.glb");
  const std::string glb = dir.Read("house.glb");
  EXPECT_EQ(glb.substr(0, 4), "glTF");
  auto project = std::make_unique<model::Project>();
  model::NewProject(*project);
  const nlohmann::json gltf = GltfJson(glb);
  ASSERT_TRUE(gltf.is_object());
  EXPECT_EQ(gltf["nodes"].size(), static_cast<std::size_t>(project->nLogs + project->nWalls));

  run = Kelmira(dir, "--export-model HOUSE.GLB");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(dir.Read("HOUSE.GLB") == glb);

  // IFC, the same bytes from two runs.
  ASSERT_EQ(Kelmira(dir, "--export-model house.ifc").status, 0);
  ASSERT_EQ(Kelmira(dir, "--export-model again.IFC").status, 0);
  const std::string ifc = dir.Read("house.ifc");
  EXPECT_EQ(ifc.substr(0, 13), "ISO-10303-21;");
  EXPECT_NE(ifc.find("FILE_SCHEMA(('IFC4'));"), std::string::npos);
  EXPECT_TRUE(dir.Read("again.IFC") == ifc);
  EXPECT_EQ(dir.Listing(), "HOUSE.GLB again.IFC house.glb house.ifc");
}

TEST(ExportModel, OtherExtensionsAndFailedWritesLeaveNothing) {
  TempDirectory dir;
  for (const char* name : {"house.obj", "house", "glb"}) {
    const ProgramRun run = Kelmira(dir, std::string("--export-model ") + name);
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_NE(run.err.find(".glb or .ifc"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Kelmira(dir, "--export-model").status, 2);
  const ProgramRun run = Kelmira(dir, "--export-model nowhere/house.glb");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("nowhere/house.glb"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Listing(), "");
}

// With a key script the model is the one the script leaves: the script of
// the dowels and beams adds two beams to a new house of two walls.
TEST(ExportModel, AfterAKeyScriptTheModelItLeaves) {
  TempDirectory dir;
  const ProgramRun run = Kelmira(dir, "--headless=1024x768 --keys '" KELMIRA_TEST_DATA
                                      "/app/fixtures/dowels_beams.keys' --export-model house.glb "
                                      "--export-logs logs.json");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json logs = nlohmann::json::parse(dir.Read("logs.json"));
  const nlohmann::json gltf = GltfJson(dir.Read("house.glb"));
  ASSERT_TRUE(gltf.is_object());
  const int nLogs = logs["nLogs"];
  int beams = 0;
  int wallRoots = 0;
  for (const nlohmann::json& node : gltf["nodes"]) {
    if (node["extras"].contains("beam") && node["extras"]["beam"]) ++beams;
    if (!node["extras"].contains("log")) ++wallRoots;
  }
  EXPECT_EQ(beams, 2);
  EXPECT_EQ(wallRoots, 2);
  EXPECT_EQ(gltf["nodes"].size(), static_cast<std::size_t>(nLogs + wallRoots));
}

}  // namespace
