// The house as a glTF 2.0 binary (.glb) for viewers: a mesh per log of the
// faces the shaded picture draws, a material per hue family used, a node per
// log named by its label (number, group, wall, course and piece in extras),
// a root node per wall holding its logs, the beams as root nodes of their
// own. Metres, Y up (the program's Z becomes Y, its Y becomes −Z).
#pragma once

#include <string>
#include <vector>

#include "drawings/model3d/house_faces.h"
#include "model/project.h"

namespace drawings {

// The whole .glb file. `project` names the walls; `meshes` are the logs.
std::string GltfBinary(const model::Project& project, const std::vector<LogMesh>& meshes);

}  // namespace drawings
