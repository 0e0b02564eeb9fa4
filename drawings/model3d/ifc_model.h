// The house as IFC4 in STEP text (ISO 10303-21), written by the program:
// project, site, building and one storey (the tiers of a log wall are not
// floors: every log stands in the one storey, at its own height); each wall
// an IfcWall of type ELEMENTEDWALL aggregating an IfcMember per log, whose
// body is an IfcTriangulatedFaceSet of the faces the shaded picture draws
// (cuts and notches already in them), in the log's own placement (X along
// the log from its start, Z up); each opening an IfcOpeningElement voiding
// its wall (log splits are no openings); each dowel an IfcMechanicalFastener
// of type DOWEL; each beam an IfcBeam. Every log and beam has its property
// set and quantities, all of them the material "Wood". Metres. GUIDs are
// derived from what each element is (log 17, opening 2 of wall 3), so the
// same house always gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "drawings/model3d/house_faces.h"
#include "model/project.h"

namespace drawings {

std::string IfcModel(const model::Project& project, const std::vector<LogMesh>& meshes);

// The 22-character IFC GUID derived from `identity`.
std::string IfcGuid(std::string_view identity);

}  // namespace drawings
