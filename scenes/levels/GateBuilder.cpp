/*
 * Builds the two kinds of gate across a road: glowing save points and the chequered finish. Both
 * start from Gate, which places an object at the level's pose and gives it a trigger volume, and
 * then hang visible parts under it in local coordinates, so these turn with the gate. Detection
 * comes from the trigger together with the gameplay component added last; the visible parts carry
 * renderers and no colliders.
 */
#include "scenes/levels/GateBuilder.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/SavePointController.h"
#include "gameplay/ramp/FinishTrigger.h"
#include "scenes/levels/LevelLayers.h"
#include "scenes/levels/LevelTextures.h"
#include "scenes/levels/RoadMesh.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector3;
using engine::detail::Rgb;

constexpr Color kCyan = Rgb(0x25d6ff), kPost = Rgb(0x2b2e36);
constexpr float kHeight = 5.5f;
constexpr float kPostSize = 0.5f;

engine::GameObject& Box(const char* name, engine::Transform& parent, Vector3 centre, Vector3 size,
                        std::shared_ptr<engine::Material> material) {
  // One unit cube is made on the first call and shared by later boxes, with the local scale giving
  // each its size.
  static const auto unit = engine::ProceduralMesh::Box({1, 1, 1});
  engine::GameObject& box = engine::CreateGameObject(name, &parent);
  box.transform().SetLocalPosition(centre);
  box.transform().SetLocalScale(size);
  box.AddComponent<engine::MeshRenderer>(unit, std::move(material));
  return box;
}

/// The gate's object at its pose, with a trigger across the road as high as the arch.
engine::GameObject& Gate(const std::string& name, const LevelGate& gate, engine::Transform& parent) {
  engine::GameObject& object = engine::CreateGameObject(name, &parent);
  OnTriggerLayer(object);
  object.transform().SetPosition(gate.pose.position);
  object.transform().SetEulerAngles({0, gate.pose.yaw, 0});
  auto& trigger = object.AddComponent<engine::BoxCollider>();
  trigger.SetTrigger(true);
  trigger.SetSize({gate.width, kHeight, 1.5f});
  // Raised by half its height, so the volume runs from the gate's origin up to 5.5 m instead of
  // being half sunk below it.
  trigger.SetCenter({0, kHeight / 2, 0});
  return object;
}

void Posts(engine::GameObject& gate, float width, std::shared_ptr<engine::Material> material) {
  // The offset keeps the posts clear of the road: for a 10 m gate they are centred at 5.5 m to
  // either side, with inner faces at 5.25 m, a quarter metre outside the edge.
  for (float side : {-1.0f, 1.0f})
    Box("Post", gate.transform(), {side * (width / 2 + kPostSize), kHeight / 2, 0},
        {kPostSize, kHeight, kPostSize}, material);
}

}  // namespace

engine::GameObject& BuildSavePoint(const LevelGate& gate, int index, LevelMaterials& materials,
                                   engine::Transform& parent) {
  // The index goes into the object's name alone, such as SavePoint_3.
  engine::GameObject& object = Gate("SavePoint_" + std::to_string(index), gate, parent);
  const auto glow = materials.Glowing(kCyan, 0.45f);
  Posts(object, gate.width, glow);
  // For a 10 m gate the bar is 11.4 m long, covering the posts to within 5 cm of their outer faces
  // at 5.75 m.
  Box("Top", object.transform(), {0, kHeight, 0}, {gate.width + 2 * kPostSize + 0.4f, 0.5f, kPostSize}, glow);
  // A thin translucent sheet filling the opening; the controller receives it below as its `cube`.
  engine::GameObject& curtain =
      Box("Curtain", object.transform(), {0, kHeight / 2, 0}, {gate.width, kHeight, 0.05f},
          materials.Glowing({kCyan.r, kCyan.g, kCyan.b, 0.22f}, 0.3f));
  auto& point = object.AddComponent<Base::Brimwood::SavePointController>();
  point.cube = curtain;
  return object;
}

engine::GameObject& BuildFinish(const LevelGate& gate, LevelMaterials& materials, engine::Transform& parent) {
  engine::GameObject& object = Gate("Finish", gate, parent);
  Posts(object, gate.width, materials.Get(kPost));
  // A banner of chequers, each square about 0.7 m.
  const float span = gate.width + 2 * kPostSize + 0.4f;
  MeshData banner;
  // The last argument is the box's size over 1.4 m, one texture repeat: with a 10 m gate the span
  // is 11.4 m, about 8.1 repeats, the 1.4 m height gives 1 and the 0.6 m depth 0.43. Dividing by
  // the size keeps the squares even at other widths.
  banner.Box({-span / 2, kHeight - 0.7f, -0.3f}, {span / 2, kHeight + 0.7f, 0.3f}, {span / 1.4f, 1, 0.43f});
  // And the line itself, painted across the road.
  banner.Box({-gate.width / 2, 0.01f, -0.7f}, {gate.width / 2, 0.04f, 0.7f}, {gate.width / 1.4f, 1, 1});
  // Banner and line share one mesh, so a single renderer and material draw both.
  engine::GameObject& top = engine::CreateGameObject("Chequers", &object.transform());
  top.AddComponent<engine::MeshRenderer>(banner.ToMesh(),
                                         materials.Get(Color::white(), LevelTextures::Chequer()));
  object.AddComponent<Base::Brimwood::FinishTrigger>();
  return object;
}

}  // namespace scenes
