// The cut list file; see cut_list_file.h.
#include "drawings/writers/cut_list_file.h"

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/cutting_plan.h"
#include "drawings/writers/output_file.h"
#include "model/output_settings.h"
#include "ui/file_chooser.h"

namespace drawings {

// The fields are in CutListOptions' order: language, price per cubic metre, then the cutting
// plan's parameters.
CutListOptions ProgramCutListOptions() {
  return {base::Language(), model::TheOutputSettings().PricePerCubicMetre, CurrentPlanParameters()};
}

model::Status WriteCutListFile(const std::string& path, const model::Project& project,
                               const CutListOptions& options, std::string& error) {
  return WriteOutputText(path, CutListCsv(project, options), error);
}

void CutListFileCommand() {
  // Converted to code page 866 once, on first use.
  static const std::string prompt = base::ToCp866(
      "Ведомость бревен в файл .csv:;Cut list to file .csv:;Lista bali do pliku .csv:");
  std::string cp866Name;
  // If the user gives up at the name prompt, nothing is written or reported.
  if (!AskOutputTarget(prompt, ".csv", cp866Name)) return;
  std::string error;
  // The typed code page 866 name is turned into a UTF-8 path for writing. A failure is reported
  // with the name as typed.
  if (WriteCutListFile(base::Cp866ToUtf8(cp866Name), model::TheProject(), ProgramCutListOptions(),
                       error) != model::Status::Ok) {
    ReportOutputFailure(cp866Name, error);
  } else {
    ui::ShowOutputDone();
  }
}

}  // namespace drawings
