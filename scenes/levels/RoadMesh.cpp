/*
 * Turns the cross-sections of a road into triangles. RoadSlab joins neighbouring sections with
 * four quads and caps the two ends; RoadBand lays thin strips on top, finding their corners with
 * PointAt. The faces go through Quad or Triangle, which give each its own vertices and a single
 * normal, so adjoining faces share no corners and shade flat. Sections must come in order of
 * growing distance, since PointAt takes the first stretch that reaches the distance asked for.
 */
#include "scenes/levels/RoadMesh.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

using engine::Vector3;

/// Markings float this far above the surface, clear of it at any viewing distance the fog allows.
constexpr float kPaintLift = 0.03f;

/// A point `offset` metres right of the middle, at `distance` along the road (between sections).
Vector3 PointAt(const std::vector<RoadSection>& sections, float distance, float offset) {
  for (std::size_t i = 1; i < sections.size(); ++i) {
    const RoadSection& a = sections[i - 1];
    const RoadSection& b = sections[i];
    // The last stretch takes whatever is left, so a distance past the end is clamped to the final
    // section. With sections at 0, 10 and 20, a distance of 15 skips the first stretch and gets t
    // = 0.5 in the second.
    if (distance > b.distance && i + 1 < sections.size()) continue;
    const float span = b.distance - a.distance;
    const float t = span > 0 ? std::clamp((distance - a.distance) / span, 0.0f, 1.0f) : 1.0f;
    const Vector3 centre = Vector3::Lerp(a.centre, b.centre, t);
    // Blending two differing unit directions shortens them; left so, a band would drift towards
    // the middle in a bend.
    const Vector3 right = Vector3::Lerp(a.right, b.right, t).normalized();
    const Vector3 up = Vector3::Lerp(a.up, b.up, t).normalized();
    return centre + right * offset + up * kPaintLift;
  }
  // Reached only with a single section; an empty list must not get here.
  return sections.front().centre;
}

}  // namespace

// The normal comes from a, b and c alone, so d should lie in their plane. Texture u runs from 0 on
// edge a-b to `uScale` on edge d-c, v from `vFrom` on a-d to `vTo` on b-c.
void MeshData::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float uScale, float vFrom, float vTo) {
  const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
  if (normal.sqrMagnitude() == 0) return;  // a riser of no height
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({a, normal, {0, vFrom}});
  vertices.push_back({b, normal, {0, vTo}});
  vertices.push_back({c, normal, {uScale, vTo}});
  vertices.push_back({d, normal, {uScale, vFrom}});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
}

void MeshData::Triangle(Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
  if (normal.sqrMagnitude() == 0) return;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({a, normal, {0, 0}});
  vertices.push_back({b, normal, {1, 0}});
  vertices.push_back({c, normal, {0.5f, 1}});
  for (std::uint32_t i : {0u, 1u, 2u}) indices.push_back(first + i);
}

// `low` must be below `high` on every axis: swapping one turns the faces inward. A box of no
// height loses its four sides in Quad and keeps top and bottom.
void MeshData::Box(Vector3 low, Vector3 high, Vector3 tiles) {
  const Vector3 l = low, h = high;
  Quad({l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, tiles.x, 0, tiles.z);  // top
  Quad({l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}, tiles.x, 0, tiles.z);  // bottom
  Quad({l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, tiles.x, 0, tiles.y);  // back (-Z)
  Quad({h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, tiles.x, 0,
       tiles.y);  // front (+Z)
  Quad({l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, {l.x, l.y, l.z}, tiles.z, 0, tiles.y);  // left (-X)
  Quad({h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}, tiles.z, 0,
       tiles.y);  // right (+X)
}

void MeshData::Cone(Vector3 base, float radius, float height, int segments) {
  const Vector3 tip = base + Vector3::up() * height;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
    const Vector3 p0 = base + Vector3(std::cos(a0), 0, std::sin(a0)) * radius;
    const Vector3 p1 = base + Vector3(std::cos(a1), 0, std::sin(a1)) * radius;
    Triangle(p1, p0, tip);
    Triangle(base, p0, p1);
  }
}

// `other` must be a different mesh, since this one grows while it is read. Normals carry over
// because moving a face does not turn it.
void MeshData::Append(const MeshData& other, Vector3 offset) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (engine::Vertex v : other.vertices) {
    v.position += offset;
    vertices.push_back(v);
  }
  for (std::uint32_t i : other.indices) indices.push_back(first + i);
}

std::shared_ptr<const engine::Mesh> MeshData::ToMesh() const {
  return std::make_shared<const engine::Mesh>(vertices, indices);
}

// Keeps the order of `vertices`, repeats included, so the numbers from Triangles() index straight
// into it.
std::vector<Vector3> MeshData::Positions() const {
  std::vector<Vector3> positions;
  positions.reserve(vertices.size());
  for (const engine::Vertex& v : vertices) positions.push_back(v.position);
  return positions;
}

std::vector<int> MeshData::Triangles() const {
  return {indices.begin(), indices.end()};
}

MeshData RoadSlab(const std::vector<RoadSection>& sections, float width, float thickness,
                  float textureMetres) {
  MeshData mesh;
  if (sections.size() < 2) return mesh;
  const float half = width / 2;
  const float across = width / textureMetres;
  auto left = [&](const RoadSection& s) { return s.centre - s.right * half; };
  auto right = [&](const RoadSection& s) { return s.centre + s.right * half; };
  auto under = [&](const RoadSection& s, Vector3 p) { return p - s.up * thickness; };
  for (std::size_t i = 1; i < sections.size(); ++i) {
    const RoadSection& a = sections[i - 1];
    const RoadSection& b = sections[i];
    // Taking v from the distance keeps the top's texture unbroken between stretches: at 10 m with
    // a 4 m texture, both sides of the joint have 2.5.
    const float v0 = a.distance / textureMetres, v1 = b.distance / textureMetres;
    const Vector3 la = left(a), lb = left(b), ra = right(a), rb = right(b);
    mesh.Quad(la, lb, rb, ra, across, v0, v1);
    mesh.Quad(under(a, la), under(a, ra), under(b, rb), under(b, lb), across, v0, v1);
    mesh.Quad(ra, rb, under(b, rb), under(a, ra), 0.1f, v0, v1);
    mesh.Quad(la, under(a, la), under(b, lb), lb, 0.1f, v0, v1);
  }
  const RoadSection& first = sections.front();
  const RoadSection& last = sections.back();
  mesh.Quad(left(first), right(first), under(first, right(first)), under(first, left(first)), across);
  mesh.Quad(left(last), under(last, left(last)), under(last, right(last)), right(last), across);
  return mesh;
}

MeshData RoadBand(const std::vector<RoadSection>& sections, float from, float to, float dash) {
  MeshData mesh;
  if (sections.size() < 2) return mesh;
  if (dash <= 0) {
    for (std::size_t i = 1; i < sections.size(); ++i) {
      const float a = sections[i - 1].distance, b = sections[i].distance;
      if (b <= a) continue;
      // `from` must be less than `to`, or the band faces down into the road.
      mesh.Quad(PointAt(sections, a, from), PointAt(sections, b, from), PointAt(sections, b, to),
                PointAt(sections, a, to));
    }
    return mesh;
  }
  const float length = sections.back().distance;
  // Dashes are centred on the road's length, so both ends keep a gap.
  const float first = std::fmod(length, 2 * dash) / 2 + dash / 2;
  // For a length of 23 and dashes of 2.5 the remainder is 3, so the first dash starts at 2.75 and
  // the fourth ends at 20.25, leaving 2.75 at both ends. A road shorter than two dash lengths gets
  // none. Each dash is one straight quad, whatever sections lie inside it.
  for (float start = first; start + dash <= length; start += 2 * dash) {
    mesh.Quad(PointAt(sections, start, from), PointAt(sections, start + dash, from),
              PointAt(sections, start + dash, to), PointAt(sections, start, to));
  }
  return mesh;
}

}  // namespace scenes
