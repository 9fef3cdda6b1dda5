#include "scenes/SceneRegistry.h"

#include "engine/object/World.h"
#include "scenes/LevelAutopilot.h"
#include "scenes/Sandbox.h"
#include "scenes/levels/LevelLibrary.h"
#include "scenes/menu/GameScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/modes/ModeScenes.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/templates/ContentTemplates.h"

namespace scenes {
namespace {

/// A level of a mode driven by the autopilot: it follows the level's racing line, drifts where the line
/// says, and on a jump level saves its nitro for the lip.
void AddAutopilot(const LevelFile& level, const BuiltLevel& built) {
  if (level.mode == LevelMode::None || !built.route) return;
  auto& pilot = engine::CreateGameObject("Autopilot").AddComponent<LevelAutopilot>();
  pilot.route = built.route;
  for (const RoutePoint& point : level.route) pilot.drifts.push_back(point.drift);
  pilot.boostUntil = built.jumpEnd;
}

}  // namespace

void RegisterScenes(engine::SceneManager& manager, Driver driver) {
  // Every level file; the sandbox's file is wrapped by the sandbox's own scene below.
  LevelLibrary::Register(manager,
                         driver == Driver::Autopilot ? LevelLibrary::Extension(AddAutopilot) : nullptr);
  RegisterModeScenes(manager);
  manager.RegisterScene("Sandbox", [driver](engine::Scene& scene) { BuildSandbox(scene, driver); });
  manager.RegisterScene("Splash", splash::BuildSplashScene);
  manager.RegisterScene("Game", menu::BuildGameScene);
  manager.RegisterScene("MainMenu", menu::BuildMainMenuScene);
  // The cars, characters and wheels the scenes place.
  RegisterContentTemplates(engine::World::Current());
}

}  // namespace scenes
