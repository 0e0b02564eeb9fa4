// The faces of the 3D model files: the same surface the shaded picture
// draws, triangle by triangle with outward normals and shared vertices, and
// the log's identity with them.
#include "drawings/model3d/house_faces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/code_pages.h"
#include "drawings/house_elements.h"
#include "drawings/labels.h"
#include "graphics/display_list.h"
#include "tests/drawings/house_fixture.h"

namespace {

using drawings::LogMesh;
using drawings::MeshVertex;
using graphics::Vec3;

Vec3 Position(const MeshVertex& v) { return {v.x, v.y, v.z}; }
Vec3 Normal(const MeshVertex& v) { return {v.nx, v.ny, v.nz}; }

struct Triangle {
  Vec3 a, b, c;
  Vec3 normal;  // stored at its first vertex
  Vec3 Centroid() const { return (1.0 / 3.0) * (a + b + c); }
  Vec3 Doubled() const { return graphics::Cross(b - a, c - a); }  // area × 2 along the winding
};

std::vector<Triangle> Triangles(const LogMesh& mesh) {
  std::vector<Triangle> triangles;
  for (std::size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
    const MeshVertex& a = mesh.vertices.at(mesh.indices[k]);
    triangles.push_back({Position(a), Position(mesh.vertices.at(mesh.indices[k + 1])),
                         Position(mesh.vertices.at(mesh.indices[k + 2])), Normal(a)});
  }
  return triangles;
}

// Every triangle is wound counter-clockwise about the unit normal its
// vertices carry.
void ExpectWoundAboutUnitNormals(const LogMesh& mesh) {
  for (std::size_t k = 0; k < mesh.indices.size(); ++k) {
    ASSERT_LT(mesh.indices[k], mesh.vertices.size());
    EXPECT_NEAR(graphics::Length(Normal(mesh.vertices[mesh.indices[k]])), 1.0, 1e-5);
  }
  for (const Triangle& t : Triangles(mesh)) {
    const Vec3 d = t.Doubled();
    EXPECT_GT(graphics::Dot(d, t.normal), 0.999 * graphics::Length(d)) << "log " << mesh.log;
  }
}

class HouseFacesTest : public kelmira::test_support::HouseScreen {
 protected:
  // Log 1 alone: 100 long, 20 wide and 14 high along +X from the origin.
  model::Log& OnlyLog() {
    model::Project& p = Project();
    p.nLogs = 1;
    model::Log& log = p.logs[1];
    log = model::Log{};
    log.length = 100.0f;
    log.sectionWidth = 20.0f;
    log.courseHeight = 14.0f;
    log.dirX = 1.0f;
    log.family = 1;
    log.wall = 1;
    return log;
  }
};

// Without cuts the shaded log is a closed prism of a hexagon 20 wide at its
// top and bottom, 28 at its centre height and 14 high: its volume by the
// divergence theorem is positive only when every face looks outward. The
// coplanar halves of each end share their vertices: 6 per end, 4 per side
// face.
TEST_F(HouseFacesTest, AnUncutLogIsAClosedPrismFacingOutward) {
  OnlyLog();
  const LogMesh mesh = drawings::LogFaces(Project(), 1);
  ExpectWoundAboutUnitNormals(mesh);
  EXPECT_EQ(mesh.vertices.size(), 2u * 6u + 6u * 4u);
  EXPECT_EQ(mesh.indices.size(), 3u * (2u * 4u + 6u * 2u));
  double volume = 0.0;
  for (const Triangle& t : Triangles(mesh)) volume += graphics::Dot(t.a, t.Doubled()) / 6.0;
  EXPECT_NEAR(volume, (20.0 + 28.0) / 2.0 * 14.0 * 100.0, 1e-2);
}

// The horizontal faces a cut or a half log leaves face away from the wood:
// a top cut's floor up, a bottom cut's floor down, the flat face of an upper
// half log down and that of a lower half log up.
TEST_F(HouseFacesTest, CutFloorsAndFlatFacesLookAwayFromTheWood) {
  struct Case {
    const char* name;
    bool top;
    int edgeHalf;
    float floorZ;  // the face looked for
    double normalZ;
  } const cases[] = {
      {"top notch floor", true, 0, 7.0f - 4.0f, 1.0},
      {"bottom notch floor", false, 0, -7.0f + 4.0f, -1.0},
      {"upper half log", true, 1, 0.0f, -1.0},
      {"lower half log", false, -1, 0.0f, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::Log& log = OnlyLog();
    log.edgeHalf = c.edgeHalf;
    (c.top ? log.nTopCuts : log.nBottomCuts) = 1;
    (c.top ? log.topCuts : log.bottomCuts)[1] = {50.0f, 0.0f, 20.0f, 4.0f, model::kCutNotch};
    const LogMesh mesh = drawings::LogFaces(Project(), 1);
    ExpectWoundAboutUnitNormals(mesh);
    int found = 0;
    for (const Triangle& t : Triangles(mesh)) {
      if (std::fabs(t.normal.z) < 0.99) continue;
      if (std::fabs(t.Centroid().z - c.floorZ) > 1e-4) continue;
      EXPECT_NEAR(t.normal.z, c.normalZ, 1e-6);
      ++found;
    }
    EXPECT_GT(found, 0);
  }
}

// Every log of the default house: the triangles cover the faces the shaded
// picture drew for it, area for area (a quadrilateral's area taken from its
// diagonals), and carry the log's number, wall, course, piece, group and label.
TEST_F(HouseFacesTest, EveryLogCoversTheFacesTheShadedPictureDraws) {
  const model::Project& p = Project();
  ASSERT_GT(p.nLogs, 0);
  const std::vector<LogMesh> meshes = drawings::HouseFaces(p);
  ASSERT_EQ(meshes.size(), static_cast<std::size_t>(p.nLogs));
  for (int i = 1; i <= p.nLogs; ++i) {
    const LogMesh& mesh = meshes[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE(i);
    const model::Log& log = p.logs[i];
    EXPECT_EQ(mesh.log, i);
    EXPECT_EQ(mesh.wall, log.wall);
    EXPECT_EQ(mesh.course, log.course);
    EXPECT_EQ(mesh.piece, log.pieceNumber);
    EXPECT_EQ(mesh.group, log.sameAs);
    EXPECT_EQ(mesh.hue, drawings::LogHueFamily(log.family));
    EXPECT_EQ(mesh.label, base::Cp866ToUtf8(drawings::LogLabel(p, i)));
    ExpectWoundAboutUnitNormals(mesh);

    drawings::DrawLogShaded(p, i);
    double drawn = 0.0;
    int quads = 0;
    const graphics::DisplayList& d = graphics::TheDisplayList();
    for (int k = 1; k <= d.committedCount; ++k) {
      const graphics::LineInfo info = graphics::BUF_LINEINFO(k);
      ASSERT_EQ(info.type, graphics::kLineQuad);
      const Vec3 q0 = graphics::ToVec3(graphics::BUF_GET(info.start));
      const Vec3 q1 = graphics::ToVec3(graphics::BUF_GET(info.start + 1));
      const Vec3 q2 = graphics::ToVec3(graphics::BUF_GET(info.start + 2));
      const Vec3 q3 = graphics::ToVec3(graphics::BUF_GET(info.start + 3));
      drawn += graphics::Length(graphics::Cross(q2 - q0, q3 - q1)) / 2.0;
      ++quads;
    }
    double covered = 0.0;
    for (const Triangle& t : Triangles(mesh)) covered += graphics::Length(t.Doubled()) / 2.0;
    EXPECT_GT(quads, 0);
    EXPECT_NEAR(covered, drawn, 1e-4 * drawn);
  }
}

// A log of no wall family is not drawn shaded: it keeps its identity and has
// no faces.
TEST_F(HouseFacesTest, ALogTheShadedPictureDoesNotDrawHasNoFaces) {
  OnlyLog().family = 5;
  const LogMesh mesh = drawings::LogFaces(Project(), 1);
  EXPECT_EQ(mesh.log, 1);
  EXPECT_EQ(mesh.hue, 0);
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_TRUE(mesh.indices.empty());
}

}  // namespace
