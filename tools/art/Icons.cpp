#include "tools/art/Icons.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "tools/art/Studio.h"

namespace art {
namespace {

using engine::Color;
using engine::Vector3;
using engine::detail::Rgb;

/// A five-pointed star in the XY plane, `depth` thick along Z, with flat faces.
std::shared_ptr<const engine::Mesh> StarPrism(float outer, float inner, float depth) {
  std::vector<Vector3> rim;
  for (int i = 0; i < 10; ++i) {
    const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5);
    const float r = i % 2 == 0 ? outer : inner;
    rim.push_back({r * std::cos(angle), r * std::sin(angle), 0});
  }
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  auto triangle = [&](Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    for (Vector3 p : {a, b, c}) {
      indices.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back({p, normal, {0, 0}});
    }
  };
  const Vector3 front{0, 0, -depth / 2}, back{0, 0, depth / 2};
  // The front face bulges a little towards the viewer, so the sun shades its ten facets apart.
  const Vector3 tip{0, 0, -depth};
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const Vector3 a = rim[i], b = rim[(i + 1) % rim.size()];
    triangle(tip, b + front, a + front);
    triangle(back, a + back, b + back);
    triangle(a + front, b + front, b + back);
    triangle(a + front, b + back, a + back);
  }
  return std::make_shared<const engine::Mesh>(std::move(vertices), std::move(indices));
}

engine::GameObject& Part(const char* name, std::shared_ptr<const engine::Mesh> mesh, Color color,
                         Vector3 position, Vector3 euler = {0, 0, 0}, engine::Transform* parent = nullptr) {
  engine::GameObject& part = engine::CreateGameObject(name, parent);
  part.transform().SetLocalPosition(position);
  part.transform().SetLocalEulerAngles(euler);
  part.AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>(color));
  return part;
}

/// Straight on from the front (−Z), the subject about `size` across around height `centreY`.
void Photograph(Studio& studio, float size, const std::string& name, float tilt = 0, float centreY = 0) {
  studio.Step(1);
  constexpr float kFieldOfView = 20;
  const float distance = size / 2 / std::tan(kFieldOfView / 2 * std::numbers::pi_v<float> / 180);
  engine::Camera& camera =
      studio.Aim(kSide, kSide, {0, centreY + tilt * distance, -distance}, {0, centreY, 0}, kFieldOfView);
  studio.WriteCutOut(camera, name);
}

void Coin(Studio& studio) {
  studio.Clear();
  using engine::ProceduralMesh::Cylinder;
  Part("Rim", Cylinder(0.5f, 0.14f, 32), Rgb(0xc99a1a), {0, 0, 0}, {90, 0, 0});
  Part("Face", Cylinder(0.43f, 0.16f, 32), Rgb(0xffd23f), {0, 0, 0}, {90, 0, 0});
  Part("Ring", Cylinder(0.3f, 0.18f, 32), Rgb(0xe0ad22), {0, 0, 0}, {90, 0, 0});
  Part("Centre", Cylinder(0.25f, 0.2f, 32), Rgb(0xffd23f), {0, 0, 0}, {90, 0, 0});
  Photograph(studio, 1.08f, "icons/coin");
}

void Star(Studio& studio, Color color, const char* name) {
  studio.Clear();
  Part("Star", StarPrism(0.5f, 0.21f, 0.16f), color, {0, -0.03f, 0});
  Photograph(studio, 1.06f, name);
}

void Lock(Studio& studio) {
  studio.Clear();
  using engine::ProceduralMesh::Box;
  using engine::ProceduralMesh::Cylinder;
  const Color steel = Rgb(0xb8bcc6);
  Part("Left", Cylinder(0.06f, 0.34f, 12), steel, {-0.22f, 0.17f, 0});
  Part("Right", Cylinder(0.06f, 0.34f, 12), steel, {0.22f, 0.17f, 0});
  // The arch of the shackle, in short straight pieces.
  for (int i = 0; i <= 8; ++i) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 8;
    Part("Arch", Cylinder(0.06f, 0.12f, 12), steel,
         {0.22f * std::cos(angle), 0.34f + 0.22f * std::sin(angle), 0},
         {0, 0, angle * 180 / std::numbers::pi_v<float>});
  }
  Part("Body", Box({0.72f, 0.56f, 0.26f}), Rgb(0xf2c94c), {0, -0.12f, 0});
  Part("Hole", Cylinder(0.07f, 0.1f, 12), Rgb(0x3a2f12), {0, -0.06f, -0.12f}, {90, 0, 0});
  Part("Slot", Box({0.06f, 0.18f, 0.1f}), Rgb(0x3a2f12), {0, -0.16f, -0.12f});
  Photograph(studio, 1.12f, "icons/lock", 0.12f, 0.1f);
}

/// A square tile with a darker lip below it and a lighter top edge, so it reads as a button; the
/// furthest level's tile has a white frame around it.
void LevelTile(Studio& studio, unsigned face, unsigned lip, const char* name, bool framed = false) {
  studio.Clear();
  using engine::ProceduralMesh::Box;
  if (framed) Part("Frame", Box({1.06f, 1.06f, 0.1f}), Rgb(0xffffff), {0, -0.01f, 0.1f});
  Part("Lip", Box({0.94f, 0.94f, 0.2f}), Rgb(lip), {0, -0.04f, 0.02f});
  Part("Face", Box({0.94f, 0.88f, 0.2f}), Rgb(face), {0, 0.02f, -0.02f});
  Part("Shine", Box({0.86f, 0.05f, 0.02f}), engine::Color(1, 1, 1, 1), {0, 0.41f, -0.125f});
  Photograph(studio, 1.12f, name);
}

}  // namespace

void RenderIcons(Studio& studio) {
  // The sun comes from over the viewer's left shoulder, so the faces turned to the camera are lit.
  const engine::RenderSettings saved = studio.light();
  studio.light().sunDirection = Vector3{-0.35f, 0.45f, -0.82f}.normalized();
  Coin(studio);
  Star(studio, Rgb(0xffd23f), "icons/star_gold");
  Star(studio, Rgb(0x5a5f6a), "icons/star_grey");
  Lock(studio);
  LevelTile(studio, 0x3a86ff, 0x2357b3, "levels/level_open");
  LevelTile(studio, 0xf29b1d, 0xb06a0a, "levels/level_furthest", true);
  LevelTile(studio, 0x4a4d55, 0x2c2e33, "levels/level_locked");
  studio.light() = saved;
}

}  // namespace art
