// The menu scene's showroom: the containers the browsed car and character stand in, the turntable that
// spins them, the garage camera with its named states and the garage environment. Lives with the scene.
#pragma once

#include "data/catalogue/ItemType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "frontend/garage/WorldLabel.h"

namespace Base::Brimwood {

struct BaseItemData;
class Rotation;
class StateDrivenCameraController;

class MainMenuInstance : public engine::Behaviour {
 public:
  /// The first showroom of the scene; null once its scene is gone.
  static inline engine::Ref<MainMenuInstance> instance;

  engine::Ref<StateDrivenCameraController> GaraCMController;
  engine::Ref<engine::Transform> carContainer;
  engine::Ref<engine::Transform> charContainer;
  /// Parent of both containers, turned by the turntable.
  engine::Ref<engine::Transform> container;
  engine::Ref<Rotation> containerRotationController;
  /// The garage environment.
  engine::Ref<engine::GameObject> garage;
  /// Names the car on the floor in front of it while the camera is on the car ("Car"), the character
  /// while it is on the character ("Character"); away in every other view. Optional.
  engine::Ref<WorldLabel> nameTag;
  /// The catalogue records of the models standing now.
  const BaseItemData* currentCar = nullptr;
  const BaseItemData* currentChar = nullptr;

  engine::GameObject* CurrentCarGO() const { return currentCarGO_.get(); }

  void Awake() override;
  void Start() override { ShowSelectedItems(); }
  void OnDestroy() override;

  /// Stands the user's current car and character.
  void ShowSelectedItems();
  /// Stands the model of a car or character record, or fits a wheel record's set on the standing car.
  void ChangeModels(const BaseItemData& item);
  /// Empties the container of the record's kind (nothing for a wheel).
  void DeleteCurrentModel(const BaseItemData& item);
  void ActiveGarage(bool isActive);
  /// Switches the garage camera to a named state (nothing without the camera) and the name tag with it.
  void ChangeCamera(std::string_view state);
  /// Lets the turntable spin the models, or holds them still.
  void EnableTurntable(bool enabled);

 private:
  /// Shows the tag in front of the model in view with its name, or puts it away.
  void UpdateNameTag();

  engine::Ref<engine::GameObject> currentCarGO_;
  /// The kind of model the camera is on, for the name tag.
  ItemType tagged_ = ItemType::None;
};

}  // namespace Base::Brimwood
