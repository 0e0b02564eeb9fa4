// The model's start-up for the program; see project_startup.h.
#include "app/project_startup.h"

#include <cstdio>
#include <filesystem>

#include "base/code_pages.h"
#include "base/message_text.h"
#include "model/project.h"
#include "model/project_file_writer.h"

namespace app {

namespace {

// Standard error gets the English wording of a trilingual message: the
// console knows nothing of the panel's language and its Polish escapes.
void Tell(const std::string& message, const char* before = "") {
  const std::string text = base::Cp866ToUtf8(base::MessageText::FromTrilingual(message).In(1));
  std::fprintf(stderr, "kelmira: %s%s\n", before, text.c_str());
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
  // Empty and already absolute paths come back unchanged, and so does any path when the current
  // directory cannot be read. Otherwise "out/house.glb" with current directory /tmp becomes
  // "/tmp/out/house.glb".
  if (path.empty() || path.front() == '/') return path;
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  if (error) return path;
  return (here / path).string();
}

BatchTargets ResolveBatchTargets(const CommandLine& options) {
  BatchTargets targets;
  // Only the targets that were given are set, each made absolute against the directory current at
  // this call.
  if (options.writeProject) targets.writeProject = AbsolutePath(*options.writeProject);
  if (options.exportLogs) targets.exportLogs = AbsolutePath(*options.exportLogs);
  if (options.exportModel) targets.exportModel = AbsolutePath(*options.exportModel);
  return targets;
}

model::StartupResult StartProject(const CommandLine& options, const model::StartupSteps& steps) {
  model::StartupResult result = model::RunStartup(options.projectParameter, steps);
  // Every start-up message goes to standard error, and a refusal adds one more line; the caller
  // still gets the whole result for the panel.
  for (const std::string& message : result.messages) Tell(message);
  if (result.projectRefused) Tell("the default project stays");
  return result;
}

int PrepareBatchProject(const CommandLine& options) {
  // The empty braces pass default StartupSteps, so no window, title screens or view are set up.
  const model::StartupResult result = model::RunStartup(options.projectParameter, {});
  for (const std::string& message : result.messages) Tell(message);
  return result.projectRefused ? 1 : 0;
}

int WriteProjectOutput(const std::string& path) {
  std::string message;
  if (model::SaveProjectFile(path, model::TheProject(), model::TheProgramState().projectTitle,
                             message) != model::Status::Ok) {
    // The prefix comes before the English reason, giving "kelmira: cannot write the project file "
    // followed by the reason.
    Tell(message, "cannot write the project file ");
    return 1;
  }
  return 0;
}

}  // namespace app
