#include "scenes/menu/GameScene.h"

#include "core/MainThreadDispatcher.h"
#include "core/UIAnimManager.h"
#include "data/profile/DataManager.h"
#include "data/progress/UserDataManager.h"
#include "debug/DebugMode.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/PopupSelectLanguageController.h"
#include "frontend/UIInstance.h"
#include "frontend/garage/CarUpgrades.h"
#include "scenes/menu/GameAudio.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/modes/CityPopups.h"
#include "scenes/modes/GameServices.h"
#include "scenes/results/ResultScreens.h"

namespace scenes::menu {
namespace {

/// Makes the game services once the scene is awake: the catalogue and the progress store are made on
/// first use, which a scene still being built cannot answer.
class GameServicesStart final : public engine::Behaviour {
 public:
  void Awake() override {
    BuildGameServices();
    // Here the progress store's start is what opens the menu.
    Base::Brimwood::UserDataManager::loadScene = {};
    // The start-up screens loaded the data already; a start without them loads it at the manager's Start.
    if (Base::DataManager::IsLoaded)
      Base::Brimwood::CarUpgrades::Restore();
    else
      loaded_ = Base::DataManager::OnLoaded.Add([] { Base::Brimwood::CarUpgrades::Restore(); });
  }

 private:
  engine::ScopedConnection loaded_;
};

void BuildRegistry() {
  engine::GameObject& root = engine::ui::CreateUiObject("UIInstance");
  engine::DontDestroyOnLoad(root);
  // Above the menus and the driving screen.
  root.AddComponent<engine::ui::Canvas>().sortingOrder = 50;
  root.AddComponent<Base::UIAnimManager>();
  root.AddComponent<Base::Brimwood::UIInstance>();
  // The result screens first: the registry's popups (reward car, mode unlock) open over them.
  results::BuildResultScreens(root.transform());
  for (const ScreenEntry& popup : RegistryPopups()) BuildScreen(popup, &root.transform());
  BuildCityPopups(root.transform());
}

}  // namespace

void BuildGameScene(engine::Scene& /*scene*/) {
  engine::World::Build build(engine::World::Current());
  Base::Brimwood::PopupSelectLanguageController::RestoreSavedLanguage();
  // Made here, inside the build, so its persistence is set before it wakes.
  engine::CreateGameObject("MainThreadDispatcher")
      .AddComponent<Base::MainThreadDispatcher>()
      .dontDestroyOnLoad = true;
  // Made by the start-up screens; here for a start that skips them, so the car upgrades have their keeper.
  if (!Base::DataManager::instance) {
    engine::GameObject& data = engine::CreateGameObject("DataManager");
    engine::DontDestroyOnLoad(data);
    data.AddComponent<Base::DataManager>();
  }
  engine::CreateGameObject("GameServices").AddComponent<GameServicesStart>();
  engine::GameObject& debug = engine::CreateGameObject("DebugMode");
  engine::DontDestroyOnLoad(debug);
  debug.AddComponent<Base::DebugMode>();
  BuildGameAudio();
  BuildRegistry();
}

}  // namespace scenes::menu
