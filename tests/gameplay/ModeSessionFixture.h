// What every mode's session tests stand on: the ads fixture's world with the game state manager, the
// progress, catalogue and dispatcher kept alive across the scene loads of a test as the game keeps them,
// progress changes that never leave for the menu, and an empty home scene to return to.
#pragma once

#include <string>
#include <string_view>

#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "core/MainThreadDispatcher.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Brimwood {

class ModeSessionFixture : public Ads::AdsFixture {
 protected:
  ModeSessionFixture() {
    UserDataManager::loadScene = [](std::string_view) {};
    engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
    engine::DontDestroyOnLoad(progress().gameObject());
    engine::DontDestroyOnLoad(catalogue().gameObject());
    // The ads fixture's dispatcher claims its instance before it is told to persist.
    engine::DontDestroyOnLoad(MainThreadDispatcher::instance->gameObject());
    scenes().RegisterScene(std::string(Constant::SCENE_HOME), [](engine::Scene&) {});
  }
  ~ModeSessionFixture() override { UserDataManager::loadScene = nullptr; }

  static engine::SceneManager& scenes() { return engine::SceneManager::Get(); }
  static UserDataManager& progress() { return *UserDataManager::Instance(); }
  static GameDataManager& catalogue() { return *GameDataManager::Instance(); }
};

}  // namespace Base::Brimwood
