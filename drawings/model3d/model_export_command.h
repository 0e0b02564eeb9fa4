// The export menu's 3D model items: the name typed, the format's extension
// appended, the overwrite question, the file written whole or not at all.
#pragma once

#include "drawings/model3d/model_file.h"

namespace drawings {

// Asks for the name and writes the program's project as a model of `format`
// (not kUnknown). A failure is reported on the panel and leaves no file.
void ExportModelCommand(ModelFormat format);

}  // namespace drawings
