#include "scenes/levels/LevelBuilder.h"

#include <algorithm>
#include <string>

#include "core/Constant.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "engine/vehicle/Route.h"
#include "gameplay/camera/ActiveCameraController.h"
#include "gameplay/camera/DeactiveCameraController.h"
#include "gameplay/camera/GetTargetCamera.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/jump/LevelJumpManager.h"
#include "gameplay/jump/PlayerCarLayers.h"
#include "gameplay/jump/TriggerEndController.h"
#include "gameplay/jump/TriggerStartController.h"
#include "gameplay/level/CityGroundController.h"
#include "gameplay/level/OutLevelController.h"
#include "gameplay/level/PreviewMapController.h"
#include "gameplay/level/TerrainGroundController.h"
#include "gameplay/ramp/LevelRampManager.h"
#include "gameplay/rig/CarsManager.h"
#include "gameplay/rig/CharactersManager.h"
#include "gameplay/spcity/CarsSpecialCityManager.h"
#include "gameplay/spcity/CharacterSpecialCityManager.h"
#include "scenes/levels/GateBuilder.h"
#include "scenes/levels/LevelLayers.h"
#include "scenes/levels/LevelLighting.h"
#include "scenes/levels/LevelMaterials.h"
#include "scenes/levels/LevelTextures.h"
#include "scenes/levels/PickupBuilder.h"
#include "scenes/levels/PropBuilder.h"
#include "scenes/levels/RoadMesh.h"
#include "scenes/levels/SceneryBuilder.h"
#include "scenes/levels/Spinner.h"
#include "scenes/levels/StaticBatch.h"
#include "scenes/levels/TrackBuilder.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

/// The ground's texture repeats every this many metres.
constexpr float kGroundTile = 24;
/// A waypoint's gate: across the road with a margin, as high as a car flies over a kicker.
constexpr Vector3 kGateSize{20, 12, 2};
/// Above the driving and walking cameras while they show.
constexpr int kCinematicPriority = 20;

GameObject& Group(const char* name, Transform* parent) {
  return engine::CreateGameObject(name, parent);
}

void Place(GameObject& object, const LevelPose& pose) {
  object.transform().SetPosition(pose.position);
  object.transform().SetEulerAngles({0, pose.yaw, 0});
}

void Environment(const LevelEnvironment& environment, LevelMaterials& materials) {
  GameObject& sky = engine::CreateGameObject("Environment");
  auto& lighting = sky.AddComponent<LevelLighting>().settings;
  lighting.skyHorizon = environment.skyHorizon;
  lighting.skyTop = environment.skyTop;
  lighting.sunDirection = environment.sunDirection;
  lighting.sunColor = environment.sunColor;
  lighting.ambientSky = environment.ambientSky;
  lighting.ambientGround = environment.ambientGround;
  lighting.fogColor = environment.skyHorizon;
  lighting.fogStart = environment.fogStart;
  lighting.fogEnd = environment.fogEnd;

  // The ground: solid, so a car that falls off the course comes to rest on it while it waits.
  GameObject& ground = engine::CreateGameObject("Ground", &sky.transform());
  OnGroundLayer(ground);
  ground.transform().SetPosition({0, environment.groundHeight, 0});
  const float half = environment.groundSize / 2, tiles = environment.groundSize / kGroundTile;
  MeshData plane;
  plane.Quad({-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}, tiles, 0, tiles);
  ground.AddComponent<engine::MeshRenderer>(
      plane.ToMesh(),
      materials.Get(environment.groundColor, LevelTextures::Ground(environment.groundPattern)));
  auto& soil = ground.AddComponent<engine::BoxCollider>();
  soil.SetSize({environment.groundSize, 2, environment.groundSize});
  soil.SetCenter({0, -1, 0});
}

/// Slots are plain transforms a manager reads at its start.
std::vector<engine::Ref<Transform>> Slots(const char* name, const std::vector<LevelPose>& poses,
                                          Transform& parent) {
  GameObject& group = Group(name, &parent);
  std::vector<engine::Ref<Transform>> slots;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    GameObject& slot = engine::CreateGameObject("Slot_" + std::to_string(i), &group.transform());
    Place(slot, poses[i]);
    slots.emplace_back(slot.transform());
  }
  return slots;
}

/// Which way the racing line runs at point `i`, level: towards the next point (from the one before, at
/// the last).
Vector3 Heading(const std::vector<RoutePoint>& points, std::size_t i) {
  if (points.size() < 2) return Vector3::forward();
  const std::size_t from = i + 1 < points.size() ? i : i - 1;
  const Vector3 along = points[from + 1].position - points[from].position;
  return {along.x, 0, along.z};
}

/// The racing line. In a ramp level each waypoint is also a gate across the road that the wrong-way
/// check hears the car pass.
engine::Ref<engine::Route> Route(const std::vector<RoutePoint>& points, Transform& parent, bool gates) {
  GameObject& path = Group("Route", &parent);
  auto& route = path.AddComponent<engine::Route>();
  for (std::size_t i = 0; i < points.size(); ++i) {
    GameObject& point = engine::CreateGameObject("Waypoint_" + std::to_string(i), &path.transform());
    OnTriggerLayer(point);
    point.transform().SetPosition(points[i].position);
    route.speedLimits.push_back(points[i].speed);
    if (!gates) continue;
    const Vector3 along = Heading(points, i);
    if (along.sqrMagnitude() > 1e-4f) point.transform().SetRotation(engine::Quaternion::LookRotation(along));
    auto& gate = point.AddComponent<engine::BoxCollider>();
    gate.SetTrigger(true);
    gate.SetSize(kGateSize);
    gate.SetCenter({0, kGateSize.y / 2 - 1, 0});
  }
  return route;
}

/// The camera of the character choice: where the level file puts it, following the chosen character
/// once the picker points it at one.
void CharacterCamera(const LevelPose& pose, GameObject& root, Base::Brimwood::LevelManager& level) {
  GameObject& camera = engine::CreateGameObject("CharacterCamera", &root.transform());
  Place(camera, pose);
  camera.SetActive(false);
  auto& view = camera.AddComponent<engine::VirtualCamera>();
  view.priority = kCinematicPriority;
  view.bodyOffset = {0.8f, 1.6f, 3.8f};
  view.damping = 0.25f;
  auto& controller = camera.AddComponent<Base::Brimwood::VirtualCameraController>();
  controller.CMCamera = view;
  level.CMVirtualController = controller;
  GameObject& preview = engine::CreateGameObject("PreviewMap", &root.transform());
  preview.AddComponent<Base::Brimwood::PreviewMapController>().camCharacterGO = camera;
}

/// Cinematic cameras: each watches the player's car from its place between its two volumes.
void Cameras(const std::vector<LevelCamera>& cameras, GameObject& root) {
  GameObject& group = Group("Cameras", &root.transform());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    GameObject& container = engine::CreateGameObject("Cinematic_" + std::to_string(i), &group.transform());
    container.transform().SetPosition(cameras[i].position);
    container.SetActive(false);
    auto& view = container.AddComponent<engine::VirtualCamera>();
    view.priority = kCinematicPriority;
    auto& target = container.AddComponent<Base::Brimwood::GetTargetCamera>();
    target.virtualCam = view;
    target.isLookAt = true;
    auto volume = [&](const char* name, const LevelVolume& box) -> GameObject& {
      GameObject& object = engine::CreateGameObject(name, &group.transform());
      OnTriggerLayer(object);
      Place(object, {box.center, box.yaw});
      auto& trigger = object.AddComponent<engine::BoxCollider>();
      trigger.SetTrigger(true);
      trigger.SetSize(box.size);
      return object;
    };
    volume("CameraOn", cameras[i].enter)
        .AddComponent<Base::Brimwood::ActiveCameraController>()
        .virtualCameraContainer = container;
    volume("CameraOff", cameras[i].exit)
        .AddComponent<Base::Brimwood::DeactiveCameraController>()
        .virtualCameraContainer = container;
  }
}

/// A trigger box of the level.
GameObject& TriggerVolume(const char* name, const LevelVolume& volume, Transform& parent) {
  GameObject& object = engine::CreateGameObject(name, &parent);
  OnTriggerLayer(object);
  Place(object, {volume.center, volume.yaw});
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(volume.size);
  return object;
}

void OutOfLevel(const std::vector<LevelVolume>& volumes, Transform& parent) {
  GameObject& group = Group("OutOfLevel", &parent);
  for (const LevelVolume& volume : volumes)
    TriggerVolume("OutLevel", volume, group.transform()).AddComponent<Base::Brimwood::OutLevelController>();
}

/// The car jump level's volumes: start and end (each moves itself onto the layer only the player's car
/// meets as it wakes), and the ground volumes of the landing field, on that layer too.
void JumpVolumes(const LevelFile& level, GameObject& root, BuiltLevel& built) {
  GameObject& group = Group("Jump", &root.transform());
  TriggerVolume("TriggerStart", level.jump->start, group.transform())
      .AddComponent<Base::Brimwood::TriggerStartController>();
  GameObject& end = TriggerVolume("TriggerEnd", level.jump->end, group.transform());
  end.AddComponent<Base::Brimwood::TriggerEndController>();
  built.jumpEnd = end.transform();
  for (const LevelGroundVolume& ground : level.grounds) {
    const bool city = ground.kind == GroundKind::City;
    GameObject& volume =
        TriggerVolume(city ? "CityGround" : "TerrainGround", ground.volume, group.transform());
    if (city) {
      volume.AddComponent<Base::Brimwood::CityGroundController>();
    } else {
      volume.AddComponent<Base::Brimwood::TerrainGroundController>();
    }
    // A prop or a parked car that falls onto the field decides nothing either.
    Base::Brimwood::MakePlayerCarOnlyVolume(volume);
  }
}

/// The session's part of a level: what the mode's components look for in the level scene. The car
/// manager comes before the character manager: the city's puts the character into the car it made.
void Session(const LevelFile& level, LevelMaterials& materials, GameObject& root, BuiltLevel& built) {
  using namespace Base::Brimwood;
  LevelManager* manager = nullptr;
  if (level.mode == LevelMode::Ramp) {
    manager = &root.AddComponent<LevelRampManager>();
    GameObject& points = Group("SavePoints", &root.transform());
    for (std::size_t i = 0; i < level.savePoints.size(); ++i)
      BuildSavePoint(level.savePoints[i], static_cast<int>(i), materials, points.transform());
    if (level.finish) BuildFinish(*level.finish, materials, root.transform());
  } else if (level.mode == LevelMode::Jump) {
    manager = &root.AddComponent<LevelJumpManager>();
    JumpVolumes(level, root, built);
  }
  if (!level.route.empty()) built.route = Route(level.route, root.transform(), level.mode == LevelMode::Ramp);
  OutOfLevel(level.outOfLevel, root.transform());
  if (manager != nullptr) CharacterCamera(level.characterCamera, root, *manager);
  Cameras(level.cameras, root);

  GameObject& cars = engine::CreateGameObject("CarsManager");
  GameObject& characters = engine::CreateGameObject("CharactersManager");
  const bool city = level.mode == LevelMode::City;
  CarsManager& carsManager =
      city ? cars.AddComponent<CarsSpecialCityManager>() : cars.AddComponent<CarsManager>();
  carsManager.carSlots = Slots("CarSlots", level.carSlots, root.transform());
  CharactersManager& charactersManager = city ? characters.AddComponent<CharacterSpecialCityManager>()
                                              : characters.AddComponent<CharactersManager>();
  charactersManager.characterSlots = Slots("CharacterSlots", level.characterSlots, root.transform());
}

/// The city's blocks: buildings that stand in the way.
void Blocks(const std::vector<LevelBlock>& blocks, LevelMaterials& materials, StaticBatch& batch,
            Transform& colliders) {
  for (const LevelBlock& block : blocks) {
    const Vector3 base{block.volume.center.x, block.volume.center.y - block.volume.size.y / 2,
                       block.volume.center.z};
    BuildScenery({SceneryKind::Building, {base, block.volume.yaw}, 1, block.volume.size, block.color},
                 materials, batch);
    GameObject& solid = engine::CreateGameObject("Block", &colliders);
    OnGroundLayer(solid);
    Place(solid, {block.volume.center, block.volume.yaw});
    solid.AddComponent<engine::BoxCollider>().SetSize(block.volume.size);
  }
}

}  // namespace

BuiltLevel BuildLevel(const LevelFile& level) {
  LevelMaterials materials;
  BuiltLevel built;
  SeparateLevelLayers();
  Environment(level.environment, materials);
  GameObject& root = engine::CreateGameObject("Level");
  built.root = root;

  // What never moves is drawn as a few batched meshes; what collides stays near the top of the hierarchy
  // (the physics layer places every collider anew each step, walking up from it).
  StaticBatch batch;
  GameObject& colliders = Group("TrackColliders", nullptr);
  for (const TrackPiece& piece : level.pieces)
    BuildTrackPiece(piece, level.environment.groundHeight, materials, batch, colliders.transform());
  for (const LevelScenery& item : level.scenery) BuildScenery(item, materials, batch);
  Blocks(level.blocks, materials, batch, colliders.transform());
  batch.Build(Group("Drawn", nullptr).transform());
  GameObject& pickups = Group("Pickups", nullptr);
  auto& spinner = pickups.AddComponent<Spinner>();
  for (const LevelPickup& pickup : level.pickups)
    BuildPickup(pickup, materials, pickups.transform(), spinner);
  GameObject& props = Group("Props", nullptr);
  for (const LevelProp& prop : level.props) BuildProp(prop, materials, props.transform());

  if (level.mode != LevelMode::None) {
    Session(level, materials, root, built);
  } else if (!level.route.empty()) {
    built.route = Route(level.route, root.transform(), false);
  }
  return built;
}

}  // namespace scenes
