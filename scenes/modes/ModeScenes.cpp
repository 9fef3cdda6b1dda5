#include "scenes/modes/ModeScenes.h"

#include <string>

#include "core/Constant.h"
#include "engine/object/World.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/hud/GamePlayReadyStateController.h"
#include "gameplay/hud/GamePlayStateController.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"
#include "scenes/hud/GamePlayScreen.h"
#include "scenes/modes/CharacterChoice.h"
#include "scenes/modes/MainMenuPlaceholder.h"

namespace scenes {
namespace {

using namespace Base::Brimwood;

void BuildRampMode(bool plainLevelList) {
  engine::GameObject& session = engine::CreateGameObject("RampGameManager");
  session.AddComponent<RampGameManager>().plainLevelList = plainLevelList;
  engine::CreateGameObject("SubMissions").AddComponent<SubMissionsProgressController>();
  UIRampGamePlayManager& screen = GamePlayScreen::BuildRamp();
  if (screen.uiSelectCharacter) {
    auto& choice = screen.uiSelectCharacter->AddComponent<CharacterChoice>();
    if (screen.playerCamera)
      choice.playerCamera = screen.playerCamera->GetComponent<VirtualCameraController>();
  }
  engine::GameObject& start = engine::CreateGameObject("GamePlayState");
  start.AddComponent<GamePlayReadyStateController>();
  start.AddComponent<GamePlayStateController>();
}

}  // namespace

void RegisterModeScenes(engine::SceneManager& manager) {
  manager.RegisterScene(std::string(Constant::RAMP_SCENE_GAMEPLAY),
                        [](engine::Scene&) { BuildRampMode(false); });
  manager.RegisterScene(std::string(Constant::SCENE_GAMEPLAY), [](engine::Scene&) { BuildRampMode(true); });
  // The menus register the real one when they come.
  if (!manager.IsRegistered(Constant::SCENE_HOME)) {
    manager.RegisterScene(std::string(Constant::SCENE_HOME), [](engine::Scene&) {
      engine::CreateGameObject("MainMenu").AddComponent<MainMenuPlaceholder>();
    });
  }
}

}  // namespace scenes
