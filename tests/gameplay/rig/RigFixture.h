// The player's garage in a small world: flat ground, the catalogue and a fresh user progress, the ads
// manager over the service stand-ins, and plain test templates for every catalogue car ("Car/car_<id>":
// a factory car with its ItemIdentifier and try marker) and character ("Character/char_<id>").
#pragma once

#include <string>
#include <vector>

#include "core/Constant.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarFactory.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "gameplay/rig/CarAdsController.h"
#include "gameplay/rig/ItemIdentifier.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/DrivingWorld.h"

namespace Base::Brimwood {

// Sets up, in its constructor, what the garage tests share, and offers helpers to grant items and
// lay out slots. Registering a template builds nothing yet: an object comes into being when a
// manager asks for it, and it carries its catalogue id in an ItemIdentifier, which IdOf reads
// back. Own and OwnEveryCar write to the shared user progress, so a test calls them before it
// creates the managers that read it.
class RigFixture : public Ads::AdsFixture {
 protected:
  RigFixture() {
    // The hook is replaced before progress() first reaches the user data, so a scene change asked
    // for there does nothing.
    UserDataManager::loadScene = [](std::string_view) {};
    testing_support::FlatGround();
    (void)progress();
    for (const CarItemData& car : catalogue().GetCarData().itemDatas) RegisterCar(car.id);
    for (const CharacterItemData& character : catalogue().GetCharData().itemDatas)
      RegisterCharacter(character.id);
  }
  // The hook is static and would otherwise stay set after the fixture is gone.
  ~RigFixture() override { UserDataManager::loadScene = nullptr; }

  static UserDataManager& progress() { return *UserDataManager::Instance(); }
  static GameDataManager& catalogue() { return *GameDataManager::Instance(); }
  // The lookup result is dereferenced unchecked, so the id must exist in the catalogue for that
  // type.
  static const BaseItemData& Item(ItemType type, int id) { return *catalogue().GetItemData(type, id); }
  static void Own(ItemType type, int id) { progress().SetUserItemUnlock(Item(type, id)); }
  /// Every catalogue car but `except` (none: -1) owned.
  static void OwnEveryCar(int except = -1) {
    for (const CarItemData& car : catalogue().GetCarData().itemDatas)
      if (car.id != except) Own(ItemType::Car, car.id);
  }

  /// `count` placement points 6 m apart along +X, under `parent`.
  static std::vector<engine::Ref<engine::Transform>> Slots(int count, engine::Transform* parent = nullptr) {
    std::vector<engine::Ref<engine::Transform>> slots;
    for (int k = 0; k < count; ++k) {
      // Names run from Slot0 in step with the index that SlotX takes, so slot k can be found at
      // SlotX(k).
      engine::GameObject& slot = engine::CreateGameObject("Slot" + std::to_string(k), parent);
      slot.transform().SetPosition({SlotX(k), 0.8f, 0});
      slots.emplace_back(slot.transform());
    }
    return slots;
  }
  // Both the slots and the expected positions in tests come from here, which keeps them in
  // agreement: slot 2 is at x = 12, slot 3 at x = 18.
  static float SlotX(int k) { return 6.0f * static_cast<float>(k); }
  // The component's object must carry an ItemIdentifier, as those built from the templates below
  // do; the result is not checked for null.
  static int IdOf(const engine::Component& c) { return c.GetComponent<ItemIdentifier>()->id; }

 private:
  void RegisterCar(int id) {
    // The id is captured by value, since the factory is called long after this method has
    // returned.
    world().RegisterTemplate(
        Constant::CarTemplate(id), [id](engine::Transform* parent) -> engine::GameObject& {
          engine::GameObject& car = engine::CarFactory::Build(parent, {});
          auto& identifier = car.AddComponent<ItemIdentifier>();
          identifier.type = ItemType::Car;
          identifier.id = id;
          engine::GameObject& marker = engine::CreateGameObject("AdsMarker", &car.transform());
          // The marker starts hidden, so a test that finds it active knows it was switched on
          // later.
          marker.SetActive(false);
          car.AddComponent<CarAdsController>().adsGO = marker;
          return car;
        });
  }
  void RegisterCharacter(int id) {
    world().RegisterTemplate(Constant::CharacterTemplate(id),
                             [id](engine::Transform* parent) -> engine::GameObject& {
                               // Every person gets the same object name; only the identifier tells
                               // one character from another.
                               engine::GameObject& person = engine::CreateGameObject("char", parent);
                               auto& identifier = person.AddComponent<ItemIdentifier>();
                               identifier.type = ItemType::Character;
                               identifier.id = id;
                               person.AddComponent<engine::PlayerCharacter>();
                               return person;
                             });
  }
};

}  // namespace Base::Brimwood
