// The cut list file (.csv) of the program's project: written from the export
// menu and the log tables' output submenu under a name the user types, and
// from the command line.
#pragma once

#include <string>

#include "drawings/cut_list.h"
#include "model/status.h"

namespace drawings {

// The program's options: the current language, the price per cubic metre of
// the output settings, the cutting plan's parameters.
CutListOptions ProgramCutListOptions();

// CutListCsv of `project` as the file `path` (UTF-8), through a temporary file
// beside it; on failure `error` says why (trilingual) and nothing is left.
model::Status WriteCutListFile(const std::string& path, const model::Project& project,
                               const CutListOptions& options, std::string& error);

// The name asked (".csv" appended, an existing file replaced after a "Y"),
// the program's project written, the end or the failure told in the panel.
void CutListFileCommand();

}  // namespace drawings
