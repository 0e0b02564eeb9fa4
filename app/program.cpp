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
#include "drawings/writers/cut_list_file.h"
#include "drawings/writers/sheet_document.h"
#include "model/log_export.h"
#include "model/project.h"
#include "ui/platform/pending_drawing.h"

namespace app {

namespace {

// A batch output that could not be written: the reason in English, as every
// message on standard error; exit status 1.
int ReportBatchFailure(const std::string& path, const std::string& error) {
  const std::string reason = base::Cp866ToUtf8(base::MessageText::FromTrilingual(error).In(1));
  std::fprintf(stderr, "kelmira: cannot write %s: %s\n", path.c_str(), reason.c_str());
  return 1;
}

// --export-logs: the logs of the start-up state as JSON.
int ExportLogsOutput(const std::string& path) {
  std::string error;
  if (model::ExportLogs(model::TheProject(), path, &error) != model::Status::Ok) {
    return ReportBatchFailure(path, error);
  }
  return 0;
}

// --export-model: the house as a glTF or IFC model.
int ExportModelOutput(const std::string& path) {
  std::string error;
  if (drawings::WriteModelFile(model::TheProject(), path, error) != model::Status::Ok) {
    return ReportBatchFailure(path, error);
  }
  return 0;
}

// --export-cutlist: the cut list of the model as CSV in the current language.
int ExportCutListOutput(const std::string& path) {
  std::string error;
  if (drawings::WriteCutListFile(path, model::TheProject(), drawings::ProgramCutListOptions(),
                                 error) != model::Status::Ok) {
    return ReportBatchFailure(path, error);
  }
  return 0;
}

// --export-sheet: the sheets of a kind as PDF or SVG.
int ExportSheetOutput(const std::string& kindName, const std::string& path) {
  std::string error;
  const std::optional<drawings::SheetKind> kind = drawings::SheetKindNamed(kindName);
  if (!kind || drawings::WriteSheetDocument(*kind, false, path, error) != model::Status::Ok) {
    return ReportBatchFailure(path, error);
  }
  return 0;
}

// Every model output named on the command line, in order; the first failure
// gives the status.
int ModelOutputs(const BatchTargets& targets) {
  if (targets.exportLogs) {
    if (const int status = ExportLogsOutput(*targets.exportLogs); status != 0) return status;
  }
  if (targets.exportModel) {
    if (const int status = ExportModelOutput(*targets.exportModel); status != 0) return status;
  }
  if (targets.exportCutList) {
    if (const int status = ExportCutListOutput(*targets.exportCutList); status != 0) return status;
  }
  if (targets.exportSheet && targets.exportSheetKind) {
    if (const int status = ExportSheetOutput(*targets.exportSheetKind, *targets.exportSheet);
        status != 0)
      return status;
  }
  return 0;
}

// The model outputs with a key script: the model as it stands when the
// program ends (in headless mode, when the script is used up), so that what
// the script did, a cutting plan's blank numbers for instance, shows.
BatchTargets& ExportAtEndTargets() {
  // Set once from the command line and read by the exit handler, which takes
  // no argument: state of the process, not of the program's session.
  static BatchTargets targets;
  return targets;
}

void ExportAtEnd() {
  // The second drawing thread has ended with the program's other objects;
  // the sheets are drawn on this thread alone (nothing is pending here: the
  // program ends waiting for a key).
  platform::SetSecondDrawingThread(false);
  // The program is ending through exit(); a failed export can only change
  // the exit status from here.
  if (ModelOutputs(ExportAtEndTargets()) != 0) std::_Exit(1);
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
  if (HasModelOutputs(options) && scripted && !options.writeProject) {
    ExportAtEndTargets() = ResolveBatchTargets(options);
    // The project (and below, the window and the kernel) is created before
    // the handler is registered, so that it is destroyed only after the
    // handler has run.
    model::TheProject();
    // Registered once the window and the kernel are up: the sheets need them.
    return RunInteractiveProgram(options, ExportAtEnd);
  }
  if (HasModelOutputs(options) || options.writeProject) {
    if (options.exportSheet) {
      // The sheets are drawn: the start-up on a headless screen.
      ExportAtEndTargets() = ResolveBatchTargets(options);
      if (options.writeProject) {
        if (const int status = PrepareBatchProject(options); status != 0) return status;
        if (const int status = WriteProjectOutput(*ExportAtEndTargets().writeProject); status != 0)
          return status;
      }
      return RunHeadlessOutputs(options, [] {
        const BatchTargets targets = ExportAtEndTargets();
        ExportAtEndTargets() = BatchTargets{};
        return ModelOutputs(targets);
      });
    }
    // Batch work: the start-up state without a window, then each output.
    const BatchTargets targets = ResolveBatchTargets(options);
    if (const int status = PrepareBatchProject(options); status != 0) return status;
    if (targets.writeProject) {
      if (const int status = WriteProjectOutput(*targets.writeProject); status != 0) return status;
    }
    return ModelOutputs(targets);
  }
  return RunInteractiveProgram(options);
}

}  // namespace app
