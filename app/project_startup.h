// The model's start-up as the program runs it: interactively with the window
// steps, or for batch work without a window, and the batch output of the
// project file.
#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "model/startup.h"

namespace app {

// Output files named on the command line, made absolute before start-up may
// change the current directory (the settings file names a working directory).
struct BatchTargets {
  std::optional<std::string> writeProject;
  std::optional<std::string> exportLogs;
  std::optional<std::string> exportModel;
};
BatchTargets ResolveBatchTargets(const CommandLine& options);

// Runs the start-up sequence with the given window steps; what went wrong is
// written to standard error.
model::StartupResult StartProject(const CommandLine& options, const model::StartupSteps& steps);

// Start-up without a window for batch work: 0, or 1 when a start project
// exists but could not be read (the message is on standard error).
int PrepareBatchProject(const CommandLine& options);

// Writes the program's project as a version 4 project file: 0, or 1 with a
// message on standard error (nothing is left under the target name).
int WriteProjectOutput(const std::string& path);

// An absolute form of `path`, relative to the current directory.
std::string AbsolutePath(const std::string& path);

}  // namespace app
