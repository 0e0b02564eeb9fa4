// The faces of the shaded house per log; see house_faces.h.
#include "drawings/model3d/house_faces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "base/code_pages.h"
#include "drawings/house_elements.h"
#include "drawings/labels.h"
#include "drawings/writers/triangle_file_writer.h"
#include "graphics/display_list.h"
#include "graphics/pens.h"
#include "model/geometry.h"

namespace drawings {

namespace {

constexpr int kFinalColour = 15;

// Where the log lies, to tell outside from inside: its middle on the centre
// line, its direction, and which halves it has.
struct LogSolid {
  graphics::Vec3 middle;
  graphics::Vec3 along;
  int edgeHalf = 0;
};

LogSolid SolidOf(const model::Project& project, int i) {
  const model::LogFrame f = model::LogGeometry(project, i);
  // A reversed beam (negative length) has the same middle.
  const double half = f.length / 2.0;
  return {{f.x + half * f.dirX, f.y + half * f.dirY, f.z},
          {f.dirX, f.dirY, 0.0},
          project.logs[i].edgeHalf};
}

// +1 when the face normal n of a face with centroid c points out of the log.
// End faces point away from the middle along the log; horizontal faces up
// above the centre height (the top face and the floors of top cuts) and down
// below it, the flat centre face of a half log away from its half; the side
// strips away from the centre line.
double OutwardSign(const LogSolid& s, const graphics::Vec3& n, const graphics::Vec3& c) {
  const graphics::Vec3 v = c - s.middle;
  const double length = std::sqrt(graphics::Dot(n, n));
  const double alongN = graphics::Dot(n, s.along);
  if (std::fabs(alongN) > 0.5 * length) return graphics::Dot(v, s.along) * alongN >= 0.0 ? 1 : -1;
  if (std::fabs(n.z) > 0.99 * length) {
    double up = v.z;
    if (std::fabs(up) < 1e-3) up = s.edgeHalf > 0 ? -1.0 : 1.0;
    return up * n.z >= 0.0 ? 1 : -1;
  }
  const graphics::Vec3 across = v - graphics::Dot(v, s.along) * s.along;
  return graphics::Dot(across, n) >= 0.0 ? 1 : -1;
}

struct VertexKey {
  std::array<std::uint32_t, 6> bits{};
  bool operator==(const VertexKey&) const = default;
};

struct VertexKeyHash {
  std::size_t operator()(const VertexKey& k) const {
    std::size_t h = 1469598103934665603ull;
    for (const std::uint32_t b : k.bits) h = (h ^ b) * 1099511628211ull;
    return h;
  }
};

class MeshBuilder {
 public:
  MeshBuilder(LogMesh& mesh, const LogSolid& solid) : mesh_(mesh), solid_(solid) {}

  void Triangle(graphics::Point3 a, graphics::Point3 b, graphics::Point3 c) {
    const graphics::Vec3 pa = graphics::ToVec3(a);
    const graphics::Vec3 pb = graphics::ToVec3(b);
    const graphics::Vec3 pc = graphics::ToVec3(c);
    graphics::Vec3 n = graphics::Cross(pb - pa, pc - pa);
    const double length = std::sqrt(graphics::Dot(n, n));
    // Faces that collapse (a strip of no width, a cut at the log's end)
    // cover nothing.
    if (length < 1e-6) return;
    n = (1.0 / length) * n;
    if (OutwardSign(solid_, n, (1.0 / 3.0) * (pa + pb + pc)) < 0) {
      n = -1.0 * n;
      std::swap(b, c);
    }
    // Normals are snapped to a grid of 2^-20, exact in floats, so that faces
    // in one plane, each with its normal worked out from its own corners,
    // share their vertices; adding 0 makes a negative zero positive.
    const auto snap = [](double c) { return std::ldexp(std::round(std::ldexp(c, 20)), -20) + 0.0; };
    const graphics::Point3 normal = graphics::ToPoint3({snap(n.x), snap(n.y), snap(n.z)});
    for (const graphics::Point3& p : {a, b, c}) mesh_.indices.push_back(Vertex(p, normal));
  }

 private:
  std::uint32_t Vertex(const graphics::Point3& p, const graphics::Point3& n) {
    const VertexKey key{{std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y),
                         std::bit_cast<std::uint32_t>(p.z), std::bit_cast<std::uint32_t>(n.x),
                         std::bit_cast<std::uint32_t>(n.y), std::bit_cast<std::uint32_t>(n.z)}};
    const auto [it, added] =
        index_.try_emplace(key, static_cast<std::uint32_t>(mesh_.vertices.size()));
    if (added) mesh_.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
    return it->second;
  }

  LogMesh& mesh_;
  LogSolid solid_;
  std::unordered_map<VertexKey, std::uint32_t, VertexKeyHash> index_;
};

// The faces of the list as the triangle file takes them: triangles as they
// are, quadrilaterals split along their shorter diagonal.
void TakeListFaces(MeshBuilder& builder) {
  const graphics::DisplayList& d = graphics::TheDisplayList();
  for (int i = 1; i <= d.committedCount; ++i) {
    const graphics::LineInfo info = graphics::BUF_LINEINFO(i);
    if (info.start < 1) continue;
    const int n = info.last - info.start + 1;
    if (info.type == graphics::kLineTriangle && n >= 3) {
      builder.Triangle(graphics::BUF_GET(info.start), graphics::BUF_GET(info.start + 1),
                       graphics::BUF_GET(info.start + 2));
    } else if (info.type == graphics::kLineQuad && n >= 4) {
      const TrianglePair pair =
          SplitQuad(graphics::BUF_GET(info.start), graphics::BUF_GET(info.start + 1),
                    graphics::BUF_GET(info.start + 2), graphics::BUF_GET(info.start + 3));
      builder.Triangle(pair.a[0], pair.a[1], pair.a[2]);
      builder.Triangle(pair.b[0], pair.b[1], pair.b[2]);
    }
  }
}

}  // namespace

LogMesh LogFaces(const model::Project& project, int i) {
  LogMesh mesh;
  if (i < 1 || i > std::min(project.nLogs, model::kMaxLogs)) return mesh;
  const model::Log& log = project.logs[i];
  mesh.log = i;
  mesh.wall = log.wall;
  mesh.course = log.course;
  mesh.piece = log.pieceNumber;
  mesh.group = log.sameAs;
  mesh.hue = LogHueFamily(log.family);
  mesh.label = base::Cp866ToUtf8(LogLabel(project, i));
  DrawLogShaded(project, i);
  MeshBuilder builder(mesh, SolidOf(project, i));
  TakeListFaces(builder);
  graphics::SetDrawColor(kFinalColour);
  graphics::BUF_CLEAR();
  return mesh;
}

std::vector<LogMesh> HouseFaces(const model::Project& project) {
  const int logs = std::min(project.nLogs, model::kMaxLogs);
  std::vector<LogMesh> meshes;
  meshes.reserve(static_cast<std::size_t>(std::max(logs, 0)));
  for (int i = 1; i <= logs; ++i) meshes.push_back(LogFaces(project, i));
  return meshes;
}

}  // namespace drawings
