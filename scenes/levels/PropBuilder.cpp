/*
 * Builds one road prop from a fixed style per kind. The root stands at road level; its model child
 * carries the meshes and the solid box, and a larger trigger under the model holds the component
 * that gets the mass. Props that respawn or crash also get a touch trigger on the root, shared by
 * both behaviours. A crash plays a puff and then switches the model off, which is why the puff
 * hangs from the root.
 */
#include "scenes/levels/PropBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/CrashAbleItemController.h"
#include "gameplay/level/RespawnableItemController.h"
#include "gameplay/level/TriggerActiveRigid.h"
#include "gameplay/missions/ObstacleMissionSender.h"
#include "scenes/levels/LevelLayers.h"
#include "scenes/levels/RoadMesh.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector3;
using engine::detail::Rgb;

constexpr Color kRed = Rgb(0xe63946), kYellow = Rgb(0xffd23f), kWhite = Color::white();

/// How each kind looks and weighs: a body and a band round it, the solid box it collides as.
struct PropStyle {
  // A function, not a mesh: the styles are all created together, but a mesh is made only once a
  // prop that uses it is built.
  std::shared_ptr<const engine::Mesh> (*body)();
  Color bodyColor;
  std::shared_ptr<const engine::Mesh> (*band)();
  Color bandColor;
  /// Where the band sits above the prop's middle, and its scale.
  float bandHeight;
  // Applied to the band's mesh. The barrel's band is the barrel itself at 1.04, 0.14, 1.04: a
  // little wider than the body and about 0.15 high.
  Vector3 bandScale;
  // Full extents, not half. The height also sets how far the model is lifted, so it has to match
  // the body mesh or the prop floats or sinks.
  Vector3 size;
  // Not used on the model directly; BuildProp passes it to TriggerActiveRigid.
  float mass;
};

// Made on the first call and shared by all crates after that, as with the other mesh functions
// here.
std::shared_ptr<const engine::Mesh> CrateMesh() {
  static const auto mesh = engine::ProceduralMesh::Box({1.1f, 1.1f, 1.1f});
  return mesh;
}
std::shared_ptr<const engine::Mesh> BarrelMesh() {
  static const auto mesh = engine::ProceduralMesh::Cylinder(0.45f, 1.1f, 10);
  return mesh;
}
// One unit a side, so a band's scale is directly its size.
std::shared_ptr<const engine::Mesh> UnitBox() {
  static const auto mesh = engine::ProceduralMesh::Box({1, 1, 1});
  return mesh;
}
std::shared_ptr<const engine::Mesh> ConeBand() {
  static const auto mesh = engine::ProceduralMesh::Cylinder(0.2f, 0.12f, 10);
  return mesh;
}
std::shared_ptr<const engine::Mesh> ConeMesh() {
  static const auto mesh = [] {
    MeshData cone;
    // Runs from -0.4 to 0.4, centred on the middle like the other bodies, which is what the lift
    // by half the height in BuildProp expects.
    cone.Cone({0, -0.4f, 0}, 0.32f, 0.8f, 10);
    // The foot plate, 0.72 wide and 0.06 thick. It reaches a little past the cone's solid box,
    // which is 0.64 wide.
    cone.Box({-0.36f, -0.4f, -0.36f}, {0.36f, -0.34f, 0.36f});
    return cone.ToMesh();
  }();
  return mesh;
}

// The returned reference stays valid for the whole run, as the styles are static. The crate also
// serves as the result for a value outside the enum.
const PropStyle& StyleOf(PropKind kind) {
  static const PropStyle crate{CrateMesh,          kRed, UnitBox, kWhite, 0, {1.14f, 0.16f, 1.14f},
                               {1.1f, 1.1f, 1.1f}, 40};
  static const PropStyle barrel{BarrelMesh,         kYellow, BarrelMesh, kRed, 0.2f, {1.04f, 0.14f, 1.04f},
                                {0.9f, 1.1f, 0.9f}, 30};
  static const PropStyle cone{ConeMesh,       Rgb(0xff6a1a),        ConeBand, kWhite, 0.05f,
                              Vector3::one(), {0.64f, 0.8f, 0.64f}, 8};
  switch (kind) {
    case PropKind::Barrel:
      return barrel;
    case PropKind::Cone:
      return cone;
    case PropKind::Crate:
      break;
  }
  return crate;
}

}  // namespace

engine::GameObject& BuildProp(const LevelProp& prop, LevelMaterials& materials, engine::Transform& parent) {
  const PropStyle& style = StyleOf(prop.kind);
  engine::GameObject& object = engine::CreateGameObject("Prop", &parent);
  OnTriggerLayer(object);
  object.transform().SetPosition(prop.pose.position);
  object.transform().SetEulerAngles({0, prop.pose.yaw, 0});

  // The prop itself, standing on the road: solid once the car is near.
  engine::GameObject& model = engine::CreateGameObject("Model", &object.transform());
  // Meshes and the box are centred on the model, so it goes up by half its height to stand on the
  // road: 0.55 for a crate.
  model.transform().SetLocalPosition({0, style.size.y / 2, 0});
  model.AddComponent<engine::MeshRenderer>(style.body(), materials.Get(style.bodyColor));
  // A child of the model, so it moves with it and disappears with it after a crash.
  engine::GameObject& band = engine::CreateGameObject("Band", &model.transform());
  band.transform().SetLocalPosition({0, style.bandHeight, 0});
  band.transform().SetLocalScale(style.bandScale);
  band.AddComponent<engine::MeshRenderer>(style.band(), materials.Get(style.bandColor));
  model.AddComponent<engine::BoxCollider>().SetSize(style.size);
  model.AddComponent<Base::Brimwood::ObstacleMissionSender>();

  // The volume that wakes it.
  engine::GameObject& volume = engine::CreateGameObject("Volume", &model.transform());
  OnTriggerLayer(volume);
  auto& wake = volume.AddComponent<engine::BoxCollider>();
  wake.SetTrigger(true);
  // Adds 2 on each side in x and z, so a crate 1.1 wide is woken from a box 5.1 wide. The height
  // is 3 for each kind.
  wake.SetSize({style.size.x + 4, 3, style.size.z + 4});
  volume.AddComponent<Base::Brimwood::TriggerActiveRigid>().mass = style.mass;

  // With both flags off the root gets no collider at all; the solid box and the wake volume are
  // there either way.
  if (prop.respawn || prop.crashable) {
    auto& touch = object.AddComponent<engine::BoxCollider>();
    touch.SetTrigger(true);
    // A fifth larger than the solid box, so a car reaches it before the box stops it: for a crate
    // 1.32 against 1.1, or 0.11 on each side.
    touch.SetSize(style.size * 1.2f);
    // The root lies at road level, so this box needs the lift that the model gets from its
    // position.
    touch.SetCenter({0, style.size.y / 2, 0});
    if (prop.respawn) object.AddComponent<Base::Brimwood::RespawnableItemController>().viewObjects = {model};
    if (prop.crashable) {
      engine::GameObject& effect = engine::CreateGameObject("Puff", &object.transform());
      // Placed at the prop's middle but under the root: as a child of the model it would be
      // switched off by the very crash that plays it.
      effect.transform().SetLocalPosition({0, style.size.y / 2, 0});
      auto& puff = effect.AddComponent<engine::ParticleBurst>();
      puff.count = 18;
      puff.spread = 120;
      puff.startColor = style.bodyColor;
      puff.endColor = {style.bodyColor.r, style.bodyColor.g, style.bodyColor.b, 0};
      auto& crash = object.AddComponent<Base::Brimwood::CrashAbleItemController>();
      crash.collider = touch;
      // Handles captured by value, not C++ references, so the callback can test whether each
      // object is still there when the crash comes.
      engine::Ref<engine::GameObject> shown = model;
      engine::Ref<engine::ParticleBurst> burst = puff;
      crash.OnCrash.Add(
          [shown, burst] {
            if (burst) burst->Play();
            if (shown) shown->SetActive(false);
          },
          "Model.SetActive(false), Puff.Play");
    }
  }
  return object;
}

}  // namespace scenes
