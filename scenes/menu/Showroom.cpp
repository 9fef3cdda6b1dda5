#include "scenes/menu/Showroom.h"

#include <string>
#include <string_view>

#include "core/Constant.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/ProceduralMesh.h"
#include "frontend/garage/MainMenuInstance.h"
#include "frontend/garage/UILookAtController.h"
#include "frontend/garage/WorldLabel.h"
#include "gameplay/camera/AnimatorAnimationController.h"
#include "gameplay/camera/Rotation.h"
#include "gameplay/camera/StateDrivenCameraController.h"
#include "scenes/templates/MeshPart.h"

namespace scenes::menu {
namespace {

using namespace Base::Brimwood;
using engine::Vector3;

/// Where the character stands beside the car, on the turntable.
constexpr Vector3 kCharacterStand{-2.1f, 0, 0.9f};

/// A garage camera state: its camera's place and what it looks at (the car or the character stand).
struct View {
  std::string_view state;
  Vector3 position;
  bool onCharacter;
};
// "Car" and "FreeLockPaint" take the places the camera controller puts them at.
constexpr View kViews[] = {
    {Constant::defaultMainMenuCM, {3.2f, 2.3f, 7.4f}, false},
    {Constant::CarGaraCM, StateDrivenCameraController::kCarViewPosition, false},
    {Constant::CharacterGaraCM, {-0.9f, 1.6f, 4.6f}, true},
    {Constant::FreeLockPaintCM, StateDrivenCameraController::kPaintViewPosition, false},
    {Constant::WheelGaraCM, {4.4f, 1.1f, 5.2f}, false},
};

engine::GameObject& BuildEnvironment() {
  engine::GameObject& garage = engine::CreateGameObject("Garage");
  engine::Transform& room = garage.transform();
  MeshPart("Floor", room, {0, -0.06f, 0}, engine::ProceduralMesh::Cylinder(4.2f, 0.12f, 48),
           {0.22f, 0.25f, 0.32f});
  MeshPart("Ground", room, {0, -0.3f, 0}, engine::ProceduralMesh::Plane(60, 60), {0.12f, 0.16f, 0.24f});
  MeshPart("Wall", room, {0, 4, -7}, engine::ProceduralMesh::Box({40, 8.5f, 0.4f}), {0.16f, 0.3f, 0.55f});
  return garage;
}

}  // namespace

void BuildShowroom(engine::GameObject& eye) {
  auto& brain = eye.AddComponent<engine::CameraBrain>();
  brain.blendTime = 0.6f;

  engine::GameObject& root = engine::CreateGameObject("Showroom");
  auto& showroom = root.AddComponent<MainMenuInstance>();
  showroom.garage = BuildEnvironment();

  engine::GameObject& turntable = engine::CreateGameObject("Container", &root.transform());
  auto& spin = turntable.AddComponent<Rotation>();
  spin.Car = turntable.transform();
  showroom.container = turntable.transform();
  showroom.containerRotationController = spin;
  engine::GameObject& car = engine::CreateGameObject("CarContainer", &turntable.transform());
  showroom.carContainer = car.transform();
  engine::GameObject& character = engine::CreateGameObject("CharContainer", &turntable.transform());
  character.transform().SetLocalPosition(kCharacterStand);
  character.transform().SetLocalEulerAngles({0, 30, 0});
  showroom.charContainer = character.transform();

  // The views look at the middle of the car and the character's chest, not at their feet.
  // The containers hold only their model, so the points looked at stand beside them.
  engine::GameObject& carFocus = engine::CreateGameObject("CarFocus", &turntable.transform());
  carFocus.transform().SetLocalPosition({0, 0.7f, 0});
  engine::GameObject& characterFocus = engine::CreateGameObject("CharFocus", &turntable.transform());
  characterFocus.transform().SetLocalPosition(kCharacterStand + Vector3{0, 1.1f, 0});

  // The garage names the car or character in view over its stand; on the turntable, it turns with them.
  engine::GameObject& tag = engine::CreateGameObject("NameTag", &turntable.transform());
  tag.AddComponent<UILookAtController>();
  showroom.nameTag = tag.AddComponent<WorldLabel>();
  tag.SetActive(false);

  engine::GameObject& rig = engine::CreateGameObject("GaraCM");
  auto& states = rig.AddComponent<engine::StateDrivenCamera>();
  for (const View& view : kViews) {
    engine::GameObject& shot = engine::CreateGameObject(std::string(view.state), &rig.transform());
    shot.transform().SetPosition(view.position);
    auto& camera = shot.AddComponent<engine::VirtualCamera>();
    camera.lookAt = view.onCharacter ? characterFocus.transform() : carFocus.transform();
    camera.fieldOfView = 40;
    states.states.push_back({std::string(view.state), camera});
  }
  rig.AddComponent<AnimatorAnimationController>();
  auto& controller = rig.AddComponent<StateDrivenCameraController>();
  controller._animatorCM = rig.GetComponent<AnimatorAnimationController>();
  controller.garaCMController = rig.transform();
  showroom.GaraCMController = controller;
}

}  // namespace scenes::menu
