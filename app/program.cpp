// The program's main sequence; see program.h.
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/interactive_session.h"
#include "app/project_startup.h"
#include "base/code_pages.h"
#include "base/message_text.h"
#include "drawings/model3d/model_file.h"
#include "model/log_export.h"
#include "model/project.h"

namespace app {

namespace {

// --export-logs: the logs of the start-up state as JSON.
int ExportLogsOutput(const std::string& path) {
  std::string error;
  if (model::ExportLogs(model::TheProject(), path, &error) != model::Status::Ok) {
    // The reason in English, as every message on standard error.
    const std::string reason = base::Cp866ToUtf8(base::MessageText::FromTrilingual(error).In(1));
    std::fprintf(stderr, "kelmira: cannot write %s: %s\n", path.c_str(), reason.c_str());
    return 1;
  }
  return 0;
}

// --export-model: the house as a glTF or IFC model.
int ExportModelOutput(const std::string& path) {
  std::string error;
  if (drawings::WriteModelFile(model::TheProject(), path, error) != model::Status::Ok) {
    const std::string reason = base::Cp866ToUtf8(base::MessageText::FromTrilingual(error).In(1));
    std::fprintf(stderr, "kelmira: cannot write %s: %s\n", path.c_str(), reason.c_str());
    return 1;
  }
  return 0;
}

// --export-logs and --export-model with a key script: the outputs as the
// model stands when the program ends (in headless mode, when the script is
// used up), so that what the script did, a cutting plan's blank numbers for
// instance, shows.
BatchTargets& ExportAtEndTargets() {
  // Set once from the command line and read by the exit handler, which takes
  // no argument: state of the process, not of the program's session.
  static BatchTargets targets;
  return targets;
}

void ExportAtEnd() {
  const BatchTargets& targets = ExportAtEndTargets();
  // The program is ending through exit(); a failed export can only change
  // the exit status from here.
  if (targets.exportLogs && ExportLogsOutput(*targets.exportLogs) != 0) std::_Exit(1);
  if (targets.exportModel && ExportModelOutput(*targets.exportModel) != 0) std::_Exit(1);
}

}  // namespace

int RunProgram(const CommandLine& options) {
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(VersionLine().c_str(), stdout);
    return 0;
  }
  const bool scripted = options.keysFile || options.keysText;
  const bool exports = options.exportLogs || options.exportModel;
  if (exports && scripted && !options.writeProject) {
    ExportAtEndTargets() = ResolveBatchTargets(options);
    // The project is created before the handler is registered, so that it is
    // destroyed only after the handler has run.
    model::TheProject();
    std::atexit(ExportAtEnd);
    return RunInteractiveProgram(options);
  }
  if (exports || options.writeProject) {
    // Batch work: the start-up state without a window, then each output.
    const BatchTargets targets = ResolveBatchTargets(options);
    if (const int status = PrepareBatchProject(options); status != 0) return status;
    if (targets.writeProject) {
      if (const int status = WriteProjectOutput(*targets.writeProject); status != 0) return status;
    }
    if (targets.exportLogs) {
      if (const int status = ExportLogsOutput(*targets.exportLogs); status != 0) return status;
    }
    if (targets.exportModel) {
      if (const int status = ExportModelOutput(*targets.exportModel); status != 0) return status;
    }
    return 0;
  }
  return RunInteractiveProgram(options);
}

}  // namespace app
