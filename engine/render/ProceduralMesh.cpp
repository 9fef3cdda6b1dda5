/*
 * Builds meshes by handing corner points to FlatBuilder, which works out a normal for each
 * triangle. Cylinder, Capsule and Sphere describe a profile that Lathe turns about Y; the other
 * shapes place their faces directly. Corner order decides the facing: listed the wrong way round,
 * a face turns both its normal and its front side inwards.
 */
#include "engine/render/ProceduralMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine::ProceduralMesh {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Collects flat-shaded triangles: every triangle gets its own vertices and face normal.
class FlatBuilder {
 public:
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua = {0, 0}, Vector2 ub = {1, 0},
                Vector2 uc = {1, 1}) {
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    if (n.sqrMagnitude() == 0) return;  // degenerate: nothing to see
    for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
      // Taken before the push, so it is the index of the vertex about to be added.
      indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
      vertices_.push_back({p, n, uv});
    }
  }
  /// a → b → c → d around the face; two triangles, each flat.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua = {0, 0}, Vector2 ub = {1, 0},
            Vector2 uc = {1, 1}, Vector2 ud = {0, 1}) {
    // Both triangles keep the corner order and share the diagonal a to c; a quad whose corners are
    // not in one plane shows a crease along it.
    Triangle(a, b, c, ua, ub, uc);
    Triangle(a, c, d, ua, uc, ud);
  }
  // Moves the collected lists out, so a builder serves for one mesh.
  std::shared_ptr<const Mesh> Build() {
    return std::make_shared<const Mesh>(std::move(vertices_), std::move(indices_));
  }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

// Surface of revolution about Y of a profile of (radius, y) points from top to bottom; points on the
// axis close the surface with triangle fans.
std::shared_ptr<const Mesh> Lathe(const std::vector<Vector2>& profile, int segments) {
  // Fewer than three segments would enclose no volume.
  segments = std::max(segments, 3);
  std::vector<float> cosines(segments), sines(segments);
  for (int i = 0; i < segments; ++i) {
    cosines[i] = std::cos(kTau * i / segments);
    sines[i] = std::sin(kTau * i / segments);
  }
  auto at = [&](int k, int i) {
    // Wraps the last column onto the first, so both sides of the seam have identical positions and
    // leave no crack. The u coordinate uses the unwrapped index and still reaches 1.
    i %= segments;
    return Vector3{profile[k].x * cosines[i], profile[k].y, profile[k].x * sines[i]};
  };
  FlatBuilder b;
  const int last = static_cast<int>(profile.size()) - 1;
  for (int k = 0; k < last; ++k) {
    // v follows the point count, not the distance: with a cylinder's four points, the side spans
    // 2/3 down to 1/3.
    float v0 = 1 - static_cast<float>(k) / last, v1 = 1 - static_cast<float>(k + 1) / last;
    for (int i = 0; i < segments; ++i) {
      float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
      // Columns step from +X towards +Z, and c and d lie further down the profile. This order
      // faces outwards only while the profile runs from top to bottom.
      Vector3 a = at(k, i), bb = at(k, i + 1), c = at(k + 1, i + 1), d = at(k + 1, i);
      // On the axis two corners of the quad coincide, so one triangle replaces it. The test is
      // exact: a pole's radius must be 0, not nearly 0.
      if (profile[k].x == 0) {
        b.Triangle(a, c, d, {u0, v0}, {u1, v1}, {u0, v1});
      } else if (profile[k + 1].x == 0) {
        b.Triangle(a, bb, d, {u0, v0}, {u1, v0}, {u0, v1});
      } else {
        b.Quad(a, bb, c, d, {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1});
      }
    }
  }
  return b.Build();
}

}  // namespace

std::shared_ptr<const Mesh> Box(Vector3 size) {
  Vector3 h = size * 0.5f;
  FlatBuilder b;
  // Each face from its centre and two half-edges whose cross product points outwards.
  auto face = [&](Vector3 centre, Vector3 u, Vector3 v) {
    b.Quad(centre - u - v, centre + u - v, centre + u + v, centre - u + v);
  };
  // For +X, (0, 0, -h.z) × (0, h.y, 0) = (h.y * h.z, 0, 0), which points outwards.
  face({h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0});
  face({-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0});
  face({0, h.y, 0}, {0, 0, h.z}, {h.x, 0, 0});
  face({0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});
  face({0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0});
  face({0, 0, -h.z}, {-h.x, 0, 0}, {0, h.y, 0});
  return b.Build();
}

std::shared_ptr<const Mesh> Wedge(Vector3 size) {
  float x = size.x * 0.5f, hgt = size.y, len = size.z;
  FlatBuilder b;
  // The slope: u across the width, v up the ramp.
  b.Quad({-x, 0, 0}, {-x, hgt, len}, {x, hgt, len}, {x, 0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  // The front is an edge without height, so the bottom, the back wall and two triangular sides
  // close the shape.
  b.Quad({-x, 0, 0}, {x, 0, 0}, {x, 0, len}, {-x, 0, len});
  b.Quad({x, 0, len}, {x, hgt, len}, {-x, hgt, len}, {-x, 0, len});
  b.Triangle({x, 0, 0}, {x, hgt, len}, {x, 0, len});
  b.Triangle({-x, 0, 0}, {-x, 0, len}, {-x, hgt, len});
  return b.Build();
}

std::shared_ptr<const Mesh> Cylinder(float radius, float height, int segments) {
  float y = height * 0.5f;
  // The end points on the axis make Lathe close both caps with fans: 16 segments give 16 + 32 + 16
  // = 64 triangles.
  return Lathe({{0, y}, {radius, y}, {radius, -y}, {0, -y}}, segments);
}

std::shared_ptr<const Mesh> Sphere(float radius, int segments, int rings) {
  return Capsule(radius, 2 * radius, segments, rings);
}

std::shared_ptr<const Mesh> Capsule(float radius, float height, int segments, int rings) {
  // Rings are split evenly between the halves, so an odd count loses one: 7 gives 3 each.
  const int half = std::max(rings / 2, 1);
  // A height below twice the radius gives 0, and so a whole sphere, taller than asked.
  const float dy = std::max(height * 0.5f - radius, 0.0f);
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  // Top pole to equator, then (a sphere shares its equator) equator to bottom pole.
  std::vector<Vector2> profile;
  for (int j = 0; j <= half; ++j) {
    float a = kQuarter * j / half;
    profile.push_back({radius * std::sin(a), dy + radius * std::cos(a)});
  }
  // With a straight part, the equator is added again at -dy, and the side spans the two. Without
  // one, starting at 1 avoids a band of no height.
  for (int j = dy > 0 ? 0 : 1; j <= half; ++j) {
    float a = kQuarter + kQuarter * j / half;
    // The sine of a rounded pi is not exactly 0, so the pole's radius is set outright for Lathe's
    // test.
    profile.push_back({j == half ? 0 : radius * std::sin(a), -dy + radius * std::cos(a)});
  }
  return Lathe(profile, segments);
}

std::shared_ptr<const Mesh> Plane(float width, float length) {
  float x = width * 0.5f, z = length * 0.5f;
  FlatBuilder b;
  // Going along +Z first and then across to +X makes the normal +Y.
  b.Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  return b.Build();
}

std::shared_ptr<const Mesh> CurvedRamp(float width, float length, float height, int segments) {
  segments = std::max(segments, 1);
  // The lower limit avoids dividing by zero below; the upper one keeps the arc within a quarter
  // circle.
  height = std::clamp(height, 1e-3f, length);
  // The circle's centre is straight above z = 0 at y = radius, and (length, height) lies on it.
  // For 8 by 3 this gives 73 / 6, about 12.17.
  float radius = (length * length + height * height) / (2 * height);
  std::vector<Vector2> profile;  // (z, y) along the top
  for (int k = 0; k <= segments; ++k) {
    float z = length * k / segments;
    // The last point takes height itself, so rounding cannot part the top from the back wall.
    profile.push_back({z, k == segments ? height : radius - std::sqrt(radius * radius - z * z)});
  }
  float x = width * 0.5f;
  FlatBuilder b;
  for (int k = 0; k < segments; ++k) {
    Vector2 p = profile[k], q = profile[k + 1];
    float v0 = static_cast<float>(k) / segments, v1 = static_cast<float>(k + 1) / segments;
    b.Quad({-x, p.y, p.x}, {-x, q.y, q.x}, {x, q.y, q.x}, {x, p.y, p.x}, {0, v0}, {0, v1}, {1, v1}, {1, v0});
    // Sides: fans from the back corner on the ground.
    b.Triangle({x, 0, length}, {x, p.y, p.x}, {x, q.y, q.x});
    // The mirrored side swaps p and q to face outwards too.
    b.Triangle({-x, 0, length}, {-x, q.y, q.x}, {-x, p.y, p.x});
  }
  b.Quad({-x, 0, 0}, {x, 0, 0}, {x, 0, length}, {-x, 0, length});
  b.Quad({x, 0, length}, {x, height, length}, {-x, height, length}, {-x, 0, length});
  return b.Build();
}

std::shared_ptr<const Mesh> Loop(float radius, float width, float thickness, float lateralOffset,
                                 int segments) {
  segments = std::max(segments, 8);
  struct Section {
    Vector3 topLeft, topRight, bottomLeft, bottomRight;
  };
  std::vector<Section> sections;
  for (int k = 0; k <= segments; ++k) {
    float t = static_cast<float>(k) / segments;
    float angle = kTau * t;
    // Exact values at the end bring the exit back to y = 0 and z = 0, free of rounding.
    float c = k == segments ? 1 : std::cos(angle), s = k == segments ? 0 : std::sin(angle);
    // Halfway round with radius 8 and offset 5, this is (2.5, 16, 0), the top of the loop.
    Vector3 surface{lateralOffset * t, radius - radius * c, radius * s};
    Vector3 inward{0, c, -s};  // towards the centre: the road's up
    Vector3 across{width * 0.5f, 0, 0};
    // Thickness grows away from the centre, so the driving surface keeps the given radius.
    Vector3 below = inward * -thickness;
    sections.push_back(
        {surface - across, surface + across, surface - across + below, surface + across + below});
  }
  FlatBuilder b;
  for (int k = 0; k < segments; ++k) {
    const Section& p = sections[k];
    const Section& q = sections[k + 1];
    float v0 = static_cast<float>(k) / segments, v1 = static_cast<float>(k + 1) / segments;
    b.Quad(p.topLeft, q.topLeft, q.topRight, p.topRight, {0, v0}, {0, v1}, {1, v1}, {1, v0});
    b.Quad(p.bottomLeft, p.bottomRight, q.bottomRight, q.bottomLeft);
    b.Quad(p.topRight, q.topRight, q.bottomRight, p.bottomRight);
    b.Quad(p.topLeft, p.bottomLeft, q.bottomLeft, q.topLeft);
  }
  const Section& first = sections.front();
  const Section& last = sections.back();
  // Caps close both ends: the entry faces -Z and the exit +Z.
  b.Quad(first.topLeft, first.topRight, first.bottomRight, first.bottomLeft);
  b.Quad(last.topLeft, last.bottomLeft, last.bottomRight, last.topRight);
  return b.Build();
}

}  // namespace engine::ProceduralMesh
