// The program's command line: the one optional project parameter of the
// original program plus the options for headless runs, key scripts and batch
// work.
#pragma once

#include <optional>
#include <string>

namespace app {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  int headlessWidth = 1280;
  int headlessHeight = 800;
  bool singleThread = false;                    // --single-thread
  std::optional<std::string> keysFile;          // --keys FILE
  std::optional<std::string> keysText;          // --keys-text TEXT
  std::optional<std::string> exportLogs;        // --export-logs FILE
  std::optional<std::string> writeProject;      // --write-project FILE
  std::optional<std::string> exportModel;       // --export-model FILE (.glb or .ifc)
  std::optional<std::string> projectParameter;  // first argument not starting with "--"
};

struct CommandLineResult {
  bool ok = true;
  std::string error;  // for standard error when !ok
  CommandLine options;
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv);

// Texts printed by --help and --version.
std::string UsageText();
std::string VersionLine();

}  // namespace app
