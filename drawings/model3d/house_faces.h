// The faces of the shaded house, log by log, as the 3D model files take
// them: the triangles the shaded picture draws for each log and beam (cuts,
// notches and openings already in them), with outward unit normals, vertices
// shared where faces share position and normal, and the log's identity.
// Coordinates stay the program's: centimetres, Z up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

namespace drawings {

struct MeshVertex {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float nx = 0.0f, ny = 0.0f, nz = 0.0f;
};

struct LogMesh {
  int log = 0;        // number in the project's log table
  int wall = 0;       // 0 for a beam
  int course = 0;     // 0 for a beam
  int piece = 0;      // piece in its course, or the beam's number
  int group = 0;      // the first equal log (sameAs)
  int hue = 0;        // hue family of the shaded picture; 0: the log is not drawn
  std::string label;  // as the tables name it, UTF-8
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
};

// Log i's faces. The shaded log goes through the display list, which the
// call leaves cleared and in the colour 15.
LogMesh LogFaces(const model::Project& project, int i);

// Every log of the project (walls and beams) in table order.
std::vector<LogMesh> HouseFaces(const model::Project& project);

}  // namespace drawings
