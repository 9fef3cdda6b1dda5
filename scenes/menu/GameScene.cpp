#include "scenes/menu/GameScene.h"

#include "core/GameStateManager.h"
#include "core/SceneHelper.h"
#include "core/UIAnimManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "debug/DebugMode.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/PopupSelectLanguageController.h"
#include "frontend/UIInstance.h"
#include "scenes/menu/GameAudio.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/modes/CityPopups.h"
#include "scenes/results/ResultScreens.h"

namespace scenes::menu {
namespace {

/// Keeps the catalogue and the progress store once the scene is awake: both are made on first use, which a
/// scene still being built cannot answer. The progress store's start then asks for the menu scene.
class ProgressStart final : public engine::Behaviour {
 public:
  void Awake() override {
    engine::DontDestroyOnLoad(Base::Brimwood::GameDataManager::Instance()->gameObject());
    engine::DontDestroyOnLoad(Base::Brimwood::UserDataManager::Instance()->gameObject());
  }
};

/// A manager kept across scene loads, made unless a live one is there.
template <class Manager>
void Persistent(const char* name) {
  if (Manager::instance) return;
  engine::GameObject& object = engine::CreateGameObject(name);
  engine::DontDestroyOnLoad(object);
  object.AddComponent<Manager>();
}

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
  // The splash made the dispatcher, the data, the services and the ads manager; the level sessions stand
  // on these too.
  Persistent<Base::GameStateManager>("GameStateManager");
  Persistent<Base::SceneHelper>("SceneHelper");
  engine::CreateGameObject("ProgressStart").AddComponent<ProgressStart>();
  engine::GameObject& debug = engine::CreateGameObject("DebugMode");
  engine::DontDestroyOnLoad(debug);
  debug.AddComponent<Base::DebugMode>();
  BuildGameAudio();
  BuildRegistry();
}

}  // namespace scenes::menu
