// The 3D model file; see model_file.h.
#include "drawings/model3d/model_file.h"

#include <algorithm>
#include <cctype>

#include "base/code_pages.h"
#include "base/files.h"
#include "drawings/model3d/gltf_model.h"
#include "drawings/model3d/house_faces.h"
#include "drawings/model3d/ifc_model.h"

namespace drawings {

namespace {

// Compares the last end.size() bytes of text with end, byte by byte through tolower; the cast to
// unsigned char keeps bytes above 127 valid for tolower. Example: HOUSE.GLB matches .glb.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

ModelFormat ModelFormatOf(std::string_view path) {
  if (EndsWithNoCase(path, ".glb")) return ModelFormat::kGltfBinary;
  if (EndsWithNoCase(path, ".ifc")) return ModelFormat::kIfc;
  return ModelFormat::kUnknown;
}

// The faces are computed inside each case, so kUnknown does no mesh work and falls through to the
// empty result.
std::string ModelFileContent(const model::Project& project, ModelFormat format) {
  switch (format) {
    case ModelFormat::kGltfBinary:
      return GltfBinary(project, HouseFaces(project));
    case ModelFormat::kIfc:
      return IfcModel(project, HouseFaces(project));
    case ModelFormat::kUnknown:
      break;
  }
  return {};
}

model::Status WriteModelFile(const model::Project& project, const std::string& path,
                             std::string& error) {
  // The extension is checked before any content is built, so an unknown one costs no work and
  // touches no file.
  const ModelFormat format = ModelFormatOf(path);
  if (format == ModelFormat::kUnknown) {
    error = base::ToCp866(
        "имя файла должно кончаться на .glb или .ifc;the file name must end in .glb or "
        ".ifc;nazwa pliku musi ko~nczy~c si~e na .glb lub .ifc");
    return model::Status::FileError;
  }
  // The whole content is built in memory first and handed to the atomic write in one piece.
  return base::WriteFileAtomically(path, ModelFileContent(project, format), error)
             ? model::Status::Ok
             : model::Status::FileError;
}

}  // namespace drawings
