#include "scenes/modes/ModeScenes.h"

#include <string>

#include "core/Constant.h"
#include "engine/object/World.h"
#include "gameplay/hud/GamePlayReadyStateController.h"
#include "gameplay/hud/GamePlayStateController.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/jump/JumpGameManager.h"
#include "gameplay/jump/UIJumpGamePlayManager.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"
#include "gameplay/spcity/SPCityGameManager.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"
#include "scenes/hud/GamePlayScreen.h"
#include "scenes/inlevel/InLevelWidgets.h"
#include "scenes/modes/MainMenuPlaceholder.h"

namespace scenes {
namespace {

using namespace Base::Brimwood;

/// The character picker, the try-car button and the respawn counter on the screen.
void AddCharacterChoice(UIGamePlayManager& screen) {
  InLevelWidgets::Add(screen);
}

/// Ready, then Play, as the mode scene starts.
void AddStartStates() {
  engine::GameObject& start = engine::CreateGameObject("GamePlayState");
  start.AddComponent<GamePlayReadyStateController>();
  start.AddComponent<GamePlayStateController>();
}

void BuildRampMode(bool plainLevelList) {
  engine::GameObject& session = engine::CreateGameObject("RampGameManager");
  session.AddComponent<RampGameManager>().plainLevelList = plainLevelList;
  engine::CreateGameObject("SubMissions").AddComponent<SubMissionsProgressController>();
  AddCharacterChoice(GamePlayScreen::BuildRamp());
  AddStartStates();
}

void BuildJumpMode() {
  engine::CreateGameObject("JumpGameManager").AddComponent<JumpGameManager>();
  AddCharacterChoice(GamePlayScreen::BuildJump());
  AddStartStates();
}

/// No picker and no start states: the city's character manager puts the player into the car and
/// requests Play itself.
void BuildSpecialCityMode() {
  engine::CreateGameObject("SPCityGameManager").AddComponent<SPCityGameManager>();
  engine::CreateGameObject("Events").AddComponent<SubMissionsProgressController>();
  GamePlayScreen::BuildSPCity();
}

}  // namespace

void RegisterModeScenes(engine::SceneManager& manager) {
  manager.RegisterScene(std::string(Constant::RAMP_SCENE_GAMEPLAY),
                        [](engine::Scene&) { BuildRampMode(false); });
  manager.RegisterScene(std::string(Constant::SCENE_GAMEPLAY), [](engine::Scene&) { BuildRampMode(true); });
  manager.RegisterScene(std::string(Constant::JUMP_SCENE_GAMEPLAY), [](engine::Scene&) { BuildJumpMode(); });
  manager.RegisterScene(std::string(Constant::SPCITY_SCENE_GAMEPLAY),
                        [](engine::Scene&) { BuildSpecialCityMode(); });
  // The menus register the real one when they come.
  if (!manager.IsRegistered(Constant::SCENE_HOME)) {
    manager.RegisterScene(std::string(Constant::SCENE_HOME), [](engine::Scene&) {
      engine::CreateGameObject("MainMenu").AddComponent<MainMenuPlaceholder>();
    });
  }
}

}  // namespace scenes
