/*
 * Checks generated meshes against a table of shapes with known bounds and volumes. Tests on every
 * shape cover flat normals, winding and bounds; a second suite takes the closed shapes and proves
 * that they are watertight and enclose the right volume. Separate tests pin triangle counts and
 * the handling of bad indices. A new row in the table joins the suites by itself, provided its
 * expected numbers are worked out independently of the mesh code.
 */
#include "engine/render/ProceduralMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/log/LogCapture.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One row of the table: how to build a mesh and what to expect of it. The tolerance is relative,
// because round shapes built from flat faces miss some of the ideal volume.
struct Shape {
  std::string name;
  std::function<std::shared_ptr<const Mesh>()> make;
  bool closed;
  Vector3 min, max;
  float volume;  // enclosed (closed shapes only)
  float volumeTolerance;

  // Found by GoogleTest through argument-dependent lookup, so failures print the name.
  friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

float CurvedRampArea(float length, float height) {
  // Radius of the circle that is level at the origin and passes through (length, height). For
  // length 8 and height 3 it is (64 + 9) / 6, about 12.17.
  float r = (length * length + height * height) / (2 * height);
  // Area under y = r - sqrt(r² - z²) for z in [0, length].
  return r * length - (length / 2 * std::sqrt(r * r - length * length) + r * r / 2 * std::asin(length / r));
}

// Volumes come from plain geometry: the wedge is half its box, 4 × 1.5 × 6 / 2 = 18, and the loop
// is its 4 × 0.5 cross-section times the circumference at the middle of its thickness, radius
// 8.25. The loop's x range of -2 to 7 is its width of 4 plus a sideways shift of 5.
std::vector<Shape> Shapes() {
  using namespace ProceduralMesh;
  return {
      {"Box",
       [] {
         return Box({2, 3, 4});
       },
       true,
       {-1, -1.5f, -2},
       {1, 1.5f, 2},
       24,
       1e-4f},
      {"Wedge",
       [] {
         return Wedge({4, 1.5f, 6});
       },
       true,
       {-2, 0, 0},
       {2, 1.5f, 6},
       18,
       1e-4f},
      {"Cylinder",
       [] { return Cylinder(0.5f, 2, 32); },
       true,
       {-0.5f, -1, -0.5f},
       {0.5f, 1, 0.5f},
       kPi * 0.25f * 2,
       0.01f},
      {"Sphere", [] { return Sphere(1, 32, 16); }, true, {-1, -1, -1}, {1, 1, 1}, 4.0f / 3 * kPi, 0.03f},
      {"Capsule",
       [] { return Capsule(0.5f, 3, 32, 16); },
       true,
       {-0.5f, -1.5f, -0.5f},
       {0.5f, 1.5f, 0.5f},
       kPi * 0.25f * 2 + 4.0f / 3 * kPi * 0.125f,
       0.03f},
      {"CurvedRamp",
       [] { return CurvedRamp(4, 8, 3, 24); },
       true,
       {-2, 0, 0},
       {2, 3, 8},
       4 * CurvedRampArea(8, 3),
       0.01f},
      {"Loop",
       [] { return Loop(8, 4, 0.5f, 5, 64); },
       true,
       {-2, -0.5f, -8.5f},
       {7, 16.5f, 8.5f},
       4 * 0.5f * 2 * kPi * 8.25f,
       0.01f},
      {"Plane", [] { return Plane(10, 6); }, false, {-5, 0, -3}, {5, 0, 3}, 0, 0},
  };
}

std::vector<Shape> ClosedShapes() {
  std::vector<Shape> closed = Shapes();
  std::erase_if(closed, [](const Shape& s) { return !s.closed; });
  return closed;
}

class ProceduralMeshTest : public ::testing::TestWithParam<Shape> {};
// A class of its own, so that the watertight test can be given a different set of shapes.
class ClosedMeshTest : public ProceduralMeshTest {};

TEST_P(ProceduralMeshTest, TrianglesAreFlatAndFaceTheirNormals) {
  auto mesh = GetParam().make();
  ASSERT_GT(mesh->triangleCount(), 0);
  ASSERT_EQ(mesh->indices().size() % 3, 0u);
  const auto& v = mesh->vertices();
  // Asserted before the loop below uses the indices to read vertices.
  for (std::uint32_t i : mesh->indices()) ASSERT_LT(i, v.size());
  for (std::size_t t = 0; t < mesh->indices().size(); t += 3) {
    const Vertex& a = v[mesh->indices()[t]];
    const Vertex& b = v[mesh->indices()[t + 1]];
    const Vertex& c = v[mesh->indices()[t + 2]];
    EXPECT_NEAR(a.normal.magnitude(), 1, 1e-4f);
    // Flat shading: the three corners share the normal, and the winding agrees with it.
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_EQ(a.normal, c.normal);
    // Strictly positive, so a triangle without area fails as well.
    EXPECT_GT(Vector3::Dot(Vector3::Cross(b.position - a.position, c.position - a.position), a.normal), 0);
  }
}

TEST_P(ProceduralMeshTest, BoundsMatchTheParameters) {
  const Shape& s = GetParam();
  auto mesh = s.make();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh->bounds().min()[axis], s.min[axis], 1e-3f) << "axis " << axis;
    EXPECT_NEAR(mesh->bounds().max()[axis], s.max[axis], 1e-3f) << "axis " << axis;
  }
}

// Every edge of a closed mesh is walked once each way, by exactly two triangles.
TEST_P(ClosedMeshTest, IsWatertightAndEnclosesItsVolume) {
  const Shape& s = GetParam();
  auto mesh = s.make();
  // Flat shading gives faces their own copies of a corner, so indices cannot tell which edges
  // meet. Positions rounded to 1e-4 can.
  auto key = [](Vector3 p) {
    auto q = [](float f) { return static_cast<long>(std::lround(f * 1e4f)); };
    return std::tuple{q(p.x), q(p.y), q(p.z)};
  };
  std::map<std::pair<decltype(key({})), decltype(key({}))>, int> edges;
  double volume = 0;
  const auto& v = mesh->vertices();
  const auto& idx = mesh->indices();
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    Vector3 p[3] = {v[idx[t]].position, v[idx[t + 1]].position, v[idx[t + 2]].position};
    // Edges are directed: a triangle gives 0 to 1, 1 to 2 and 2 to 0, and its neighbour must walk
    // the shared one the other way.
    for (int e = 0; e < 3; ++e) ++edges[{key(p[e]), key(p[(e + 1) % 3])}];
    // Signed volume of the tetrahedron between the triangle and the origin. Parts outside the mesh
    // cancel in the sum, wherever the origin lies, as long as the mesh is closed.
    volume += Vector3::Dot(p[0], Vector3::Cross(p[1], p[2])) / 6.0;
  }
  for (const auto& [edge, count] : edges) {
    ASSERT_EQ(count, 1) << s.name << ": an edge is walked twice the same way";
    auto back = edges.find({edge.second, edge.first});
    ASSERT_NE(back, edges.end()) << s.name << ": an edge has no neighbour";
  }
  EXPECT_NEAR(volume, s.volume, s.volume * s.volumeTolerance) << "outward winding encloses positive volume";
}

auto ShapeName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Shapes, ProceduralMeshTest, ::testing::ValuesIn(Shapes()), ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, ClosedMeshTest, ::testing::ValuesIn(ClosedShapes()), ShapeName);

TEST(ProceduralMesh, LowPolyCountsFollowTheSegments) {
  EXPECT_EQ(ProceduralMesh::Box()->triangleCount(), 12);
  EXPECT_EQ(ProceduralMesh::Wedge()->triangleCount(), 8);
  // Two caps of n triangles and a side of n quads.
  EXPECT_EQ(ProceduralMesh::Cylinder(1, 1, 12)->triangleCount(), 12 * 4);
  // n fan triangles at each pole and n quads between each pair of inner rings.
  EXPECT_EQ(ProceduralMesh::Sphere(1, 12, 6)->triangleCount(), 2 * 12 + 12 * 2 * 4);
  EXPECT_EQ(ProceduralMesh::Plane()->triangleCount(), 2);
  // Each segment has four quads, or 8 triangles, and the two open ends are closed by a quad each:
  // 48 × 8 + 4 = 388.
  EXPECT_EQ(ProceduralMesh::Loop(8, 4, 0.4f, 5, 48)->triangleCount(), 48 * 8 + 4);
}

TEST(ProceduralMesh, MeshWithIndicesPastItsVerticesIsEmptied) {
  LogCapture log;
  // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
  Mesh bad({{}, {}, {}}, {0, 1, 3});
  EXPECT_EQ(bad.triangleCount(), 0);
  EXPECT_TRUE(log.ContainsFragment("indices run past its vertices"));
}

}  // namespace
}  // namespace engine
