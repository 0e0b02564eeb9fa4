// Runs one of the node checkers beside the model file tests on a file and
// reads the one JSON line it prints. The checkers use the npm packages that
// scripts/install-npm.sh installs into the repository's node_modules.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace kelmira::test_support {

inline std::string RepositoryRoot() { return KELMIRA_TEST_DATA "/.."; }

// The reason the checkers cannot run here, or empty.
inline std::string NodeCheckerMissing() {
  if (access("/usr/bin/node", X_OK) != 0) return "node is not installed";
  if (access((RepositoryRoot() + "/node_modules/gltf-validator").c_str(), F_OK) != 0 ||
      access((RepositoryRoot() + "/node_modules/web-ifc").c_str(), F_OK) != 0) {
    return "the npm packages are not installed (scripts/install-npm.sh)";
  }
  return {};
}

// `script` (a file name under tests/drawings/model3d) run on `file`; nullopt
// with a test failure when it fails or prints no JSON.
inline std::optional<nlohmann::json> RunNodeCheck(const std::string& script,
                                                  const std::string& file) {
  const std::string command =
      "/usr/bin/node '" KELMIRA_TEST_DATA "/drawings/model3d/" + script + "' '" + file + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return std::nullopt;
  }
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  if (status != 0) {
    ADD_FAILURE() << script << " failed: " << output;
    return std::nullopt;
  }
  nlohmann::json result = nlohmann::json::parse(output, nullptr, false);
  if (result.is_discarded()) {
    ADD_FAILURE() << script << " printed no JSON: " << output;
    return std::nullopt;
  }
  return result;
}

}  // namespace kelmira::test_support
