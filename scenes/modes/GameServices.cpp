#include "scenes/modes/GameServices.h"

#include <string_view>

#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "audio/SoundManager.h"
#include "core/GameStateManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/SceneHelper.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/World.h"
#include "services/FirebaseManager.h"

namespace scenes {
namespace {

/// Seconds the analytics set-up may take.
constexpr float kServiceWait = 5;

template <class Component>
Component& Persistent(const char* name) {
  engine::GameObject& object = engine::CreateGameObject(name);
  engine::DontDestroyOnLoad(object);
  return object.AddComponent<Component>();
}

}  // namespace

void BuildGameServices() {
  using namespace Base;
  using namespace Base::Brimwood;
  if (!GameStateManager::instance) Persistent<GameStateManager>("GameStateManager");
  if (!SceneHelper::instance) Persistent<SceneHelper>("SceneHelper");
  if (!MainThreadDispatcher::instance) {
    engine::GameObject& object = engine::CreateGameObject("MainThreadDispatcher");
    object.AddComponent<MainThreadDispatcher>().dontDestroyOnLoad = true;
  }
  // Analytics and the ad networks start as the splash starts them, while the level loads.
  if (!FirebaseManager::instance) {
    FirebaseManager& analytics = Persistent<FirebaseManager>("FirebaseManager");
    analytics.StartCoroutine(FirebaseManager::DoCheckStatus({}, kServiceWait));
  }
  if (!Ads::AdsManager::instance) {
    engine::GameObject& object = engine::CreateGameObject("AdsManager");
    engine::DontDestroyOnLoad(object);
    object.AddComponent<Ads::IronHelper>();
    object.AddComponent<Ads::MaxHelper>();
    object.AddComponent<Ads::AdmobHelper>();
    object.AddComponent<Ads::AdsManager>().StartCoroutine(Ads::AdsManager::DOInit(false));
  }
  if (!SoundManager::state.instance) Persistent<SoundManager>("SoundManager");
  // The progress store would open the menu when it starts; the level is opened by the caller instead.
  UserDataManager::loadScene = [](std::string_view) {};
  engine::DontDestroyOnLoad(GameDataManager::Instance()->gameObject());
  engine::DontDestroyOnLoad(UserDataManager::Instance()->gameObject());
}

}  // namespace scenes
