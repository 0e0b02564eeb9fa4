// The house as a 3D model file, the format chosen by the file name's
// extension: .glb (glTF binary) or .ifc (IFC4 STEP text), in any case. The
// file is written under a temporary name and renamed when complete.
#pragma once

#include <string>
#include <string_view>

#include "model/project.h"
#include "model/status.h"

namespace drawings {

enum class ModelFormat { kUnknown, kGltfBinary, kIfc };

ModelFormat ModelFormatOf(std::string_view path);

// The bytes of the model file of `format` (empty for kUnknown).
std::string ModelFileContent(const model::Project& project, ModelFormat format);

// Writes the model of the format `path` names. Status::FileError with `error`
// (trilingual, code page 866) when the extension names no format or the file
// could not be written; a file of that name is then left as it was.
model::Status WriteModelFile(const model::Project& project, const std::string& path,
                             std::string& error);

}  // namespace drawings
