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
  bool singleThread = false;                   // --single-thread
  std::optional<int> language;                 // --language ru|en|pl (base::kRussian …)
  std::optional<std::string> keysFile;         // --keys FILE
  std::optional<std::string> keysText;         // --keys-text TEXT
  std::optional<std::string> exportLogs;       // --export-logs FILE
  std::optional<std::string> exportCutList;    // --export-cutlist FILE
  std::optional<std::string> exportSheetKind;  // --export-sheet KIND FILE
  std::optional<std::string> exportSheet;
  std::optional<std::string> writeProject;      // --write-project FILE
  std::optional<std::string> exportModel;       // --export-model FILE (.glb or .ifc)
  std::optional<std::string> projectParameter;  // first argument not starting with "--"
};

// Anything written from the model and then the program ends (batch work, or
// the end of a key script).
inline bool HasModelOutputs(const CommandLine& o) {
  return o.exportLogs || o.exportModel || o.exportCutList || o.exportSheet;
}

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
