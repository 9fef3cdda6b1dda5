// A world with the content templates registered (every car, character and wheel file), the catalogue and
// a fresh user progress the rig components read, on flat ground.
#pragma once

#include <string_view>

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/World.h"
#include "scenes/templates/ContentTemplates.h"
#include "tests/support/DrivingWorld.h"

namespace scenes {

template <class Fixture>
class ContentFixture : public Fixture {
 protected:
  template <class... Args>
  explicit ContentFixture(Args... args) : Fixture(args...) {
    Base::Brimwood::UserDataManager::loadScene = [](std::string_view) {};
    (void)Base::Brimwood::UserDataManager::Instance();
    (void)Base::Brimwood::GameDataManager::Instance();
    RegisterContentTemplates(this->world());
    testing_support::FlatGround();
  }
  ~ContentFixture() override { Base::Brimwood::UserDataManager::loadScene = nullptr; }

  static Base::Brimwood::GameDataManager& catalogue() { return *Base::Brimwood::GameDataManager::Instance(); }
};

}  // namespace scenes
