// The start-up sequence; see startup.h.
#include "model/startup.h"

#include "base/axis_letters.h"
#include "base/code_pages.h"
#include "base/files.h"
#include "base/language.h"
#include "model/default_project.h"
#include "model/log_generation.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/project_file_reader.h"
#include "model/project_parameter.h"
#include "model/settings_file.h"
#include "model/table_additions.h"

namespace model {

namespace {

constexpr const char* kStartProjectFile = "ZZZDOM.DOM";

// An empty step is skipped, so a caller without a window can leave steps unset.
void Run(const std::function<void()>& step) {
  if (step) step();
}

// Reads one start project file into the program's project; a missing optional
// file is no error.
void LoadInto(const std::string& fileName, bool optional, StartupResult& result) {
  // Only an absent file is passed over in silence: one that is there but
  // cannot be read (a device, a FIFO, too long) is reported.
  if (optional && !base::FindFileIgnoringCase(fileName)) return;
  ProgramState& state = TheProgramState();
  std::string message;
  const ProjectReadResult read =
      LoadProjectFile(fileName, TheProject(), state.projectTitle, TheOutputSettings(), message);
  if (read.ok()) {
    // LoadProjectFile leaves log generation to its caller, so logs are generated here and only on
    // success.
    GenerateLogs(TheProject());
    return;
  }
  result.projectRefused = true;
  result.messages.push_back(message);
}

}  // namespace

ProgramState& TheProgramState() {
  static ProgramState state;
  return state;
}

void StartModules(const std::optional<std::string>& projectParameter) {
  ResetProject();
  // Output settings and program state are reset before the language and the project name are set,
  // so nothing from an earlier run remains.
  TheOutputSettings() = OutputSettings{};
  ProgramState& state = TheProgramState();
  state = ProgramState{};
  base::Language() = base::kPolish;
  if (projectParameter) {
    // Only the name part of the parameter is used, cut to 8 characters. "C:\\P\\HOUSE1.DOM" gives
    // "HOUSE1", and a parameter ending in a separator gives an empty name.
    state.projectName = base::ToCp866(SplitProjectParameter(*projectParameter).name);
  }
}

void BuildStartProject() {
  Project& project = TheProject();
  NewProject(project);
  // The language was set to Polish in StartModules.
  if (base::Language() == base::kPolish) {
    SetOpeningTypeName(project.openingTypes[1], "Okno");
    SetOpeningTypeName(project.openingTypes[2], "Drzwi");
    SetOpeningTypeName(project.openingTypes[3], "Okienko");
    base::AxisLetters() = std::string(base::kStartupLatinAxisLetters);
  }
}

StartupResult LoadStartProject(const std::optional<std::string>& projectParameter,
                               bool* setUpView) {
  StartupResult result;
  if (setUpView) *setUpView = true;
  // Without a parameter, ZZZDOM.DOM is tried only when the settings file changed the directory.
  // Even then its absence is not reported.
  if (!projectParameter) {
    const SettingsFileResult settings = ApplySettingsFile();
    if (settings.outcome == SettingsFileOutcome::Changed) {
      LoadInto(kStartProjectFile, true, result);
    } else if (!settings.message.empty()) {
      result.messages.push_back(settings.message);
    }
    return result;
  }
  const std::string& name = TheProgramState().projectName;
  if (name.empty()) {
    // A parameter with an empty name loads nothing and skips the start view set-up.
    if (setUpView) *setUpView = false;
    return result;
  }
  // A file named by the parameter is required: its absence is reported like a damaged file.
  LoadInto(ProjectFileName(name), false, result);
  return result;
}

StartupResult RunStartup(const std::optional<std::string>& projectParameter,
                         const StartupSteps& steps) {
  StartModules(projectParameter);
  Run(steps.bindPlatform);
  Run(steps.setManualFile);
  Run(steps.openWindow);
  Run(steps.showTitleScreens);
  Run(steps.installHouseDrawing);
  // The default project is built before any file is read, so a refused start project leaves it in
  // place.
  BuildStartProject();
  Run(steps.initialiseView);
  bool setUpView = true;
  // The start view is set up only after the load, so it shows the project actually loaded.
  StartupResult result = LoadStartProject(projectParameter, &setUpView);
  if (setUpView) Run(steps.setUpStartView);
  return result;
}

}  // namespace model
