/*
 * Sets up what the start-up needs before the game scene. BuildSplashScene restores the saved
 * language, makes the managers, adds the notice overlay and the debug panel, then lays out a
 * camera and the splash screen and binds the AdsSplash that runs it. Managers, overlay and panel
 * are kept across scenes and each is guarded by a search for a living one, so a later start reuses
 * them and rebuilds only the camera, the layout and the splash object. Child objects are bound by
 * path, so the strings here and the names in the layouts must change together.
 */
#include "scenes/splash/SplashScene.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "ads/ATTHelper.h"
#include "ads/AdmobHelper.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMrec.h"
#include "ads/AdsManager.h"
#include "ads/AdsManagerUI.h"
#include "ads/AdsToast.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "core/MainThreadDispatcher.h"
#include "data/profile/DataManager.h"
#include "debug/DebugMode.h"
#include "debug/DebugModeListenner.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "frontend/PopupSelectLanguageController.h"
#include "frontend/splash/AdsSplash.h"
#include "services/AppsFlyerHelper.h"
#include "services/FirebaseManager.h"

namespace scenes::splash {
namespace {

using engine::GameObject;
using engine::ui::UiBind;

// The object is made without a parent and marked to survive scene changes; the caller adds its
// components to the returned reference.
GameObject& Persistent(const char* name) {
  GameObject& object = engine::CreateGameObject(name);
  engine::DontDestroyOnLoad(object);
  return object;
}

/// The managers a later start finds alive are left as they are.
void BuildManagers() {
  using namespace Base;
  // The dispatcher does not go through Persistent: it has a flag of its own for staying alive, set
  // here.
  if (!MainThreadDispatcher::instance)
    engine::CreateGameObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>().dontDestroyOnLoad =
        true;
  // The splash loads the data itself, in its first step.
  if (!DataManager::instance) Persistent("DataManager").AddComponent<DataManager>().loadOnStart = false;
  if (!FirebaseManager::instance) Persistent("FirebaseManager").AddComponent<FirebaseManager>();
  // One check stands for both components. AppsFlyerHelper shares this object and is made only when
  // the tracking helper is absent.
  if (!Ads::ATTHelper::instance) {
    GameObject& attribution = Persistent("AppsFlyer");
    attribution.AddComponent<AppsFlyerHelper>();
    attribution.AddComponent<Ads::ATTHelper>();
  }
  // The check on AdsManager also covers the three network helpers, which sit on the same object
  // and are added before the manager.
  if (!Ads::AdsManager::instance) {
    GameObject& ads = Persistent("AdsManager");
    ads.AddComponent<Ads::IronHelper>();
    ads.AddComponent<Ads::MaxHelper>();
    ads.AddComponent<Ads::AdmobHelper>();
    ads.AddComponent<Ads::AdsManager>();
  }
}

}  // namespace

// The toast goes on the root of the loaded layout and is given the parts it works with. A layout
// that fails to load throws before anything is kept or bound.
GameObject& BuildAdsToast() {
  engine::World::Build build(engine::World::Current());
  GameObject* root = engine::ui::UiLayout::Load("AdsToast", nullptr);
  if (root == nullptr) throw std::runtime_error("the notice layout assets/ui/AdsToast.json cannot be built");
  engine::DontDestroyOnLoad(*root);
  auto& toast = root->AddComponent<Base::Ads::AdsToast>();
  toast.loadingObject = UiBind::Find<GameObject>(*root, "Content/Panel/Loading");
  toast.message = UiBind::Find<engine::ui::Text>(*root, "Content/Panel/Message");
  toast.loadingSlider = UiBind::Find<engine::ui::Slider>(*root, "Content/Panel/Progress");
  return *root;
}

// Only the child "Panel" is switched on and off. The listener sits on the root, which the
// switching leaves alone, so it can still bring back a hidden panel.
GameObject& BuildAdsDebugPanel() {
  engine::World::Build build(engine::World::Current());
  GameObject* root = engine::ui::UiLayout::Load("AdsDebug", nullptr);
  if (root == nullptr)
    throw std::runtime_error("the ads debug layout assets/ui/AdsDebug.json cannot be built");
  engine::DontDestroyOnLoad(*root);
  GameObject& panel = UiBind::Find<GameObject>(*root, "Panel");
  // Each name serves twice: as the path of a child under "Panel" and as the event name that
  // child's AdsManagerUI gets. A new entry here needs a child of the same name in the layout.
  for (std::string_view name :
       {Base::Ads::AdsManager::TestForceBackupName, Base::Ads::AdsManager::AdUseTestIdName,
        Base::Ads::AdsManager::AdUseBackupName, Base::Ads::AdsManager::AdUseBackupBannerInterName,
        Base::Ads::AdsManager::AdUseBackupRewardInterName, Base::Ads::AdsManager::IsRemoveAdsName,
        Base::Ads::AdsManager::TestInterstitialName, Base::Ads::AdsManager::TestVideoRewardName,
        Base::Ads::AdsManager::TestMrecDefaultName}) {
    UiBind::Find<GameObject>(panel, name).AddComponent<Base::Ads::AdsManagerUI>().eventName =
        std::string(name);
  }
  // Sets the starting state directly; after this the two events below change it.
  panel.SetActive(Base::DebugMode::IsOn());
  auto& listener = root->AddComponent<Base::DebugModeListenner>();
  // The callbacks hold a Ref, not a plain reference, and test it before use, so they do nothing
  // once the panel is gone.
  const engine::Ref<GameObject> shown(panel);
  listener.debugIsOn.Add([shown] {
    if (shown) shown->SetActive(true);
  });
  listener.debugIsOff.Add([shown] {
    if (shown) shown->SetActive(false);
  });
  return *root;
}

namespace {

// Gives AdsSplash the scene to open and the layout parts it works with. The paths start at the
// layout's root, so moving an object in the layout means changing its path here.
void BindSplash(GameObject& root, Base::AdsSplash& splash) {
  using namespace engine::ui;
  splash.loadSceneName = kGameScene;
  splash.splashScreen = UiBind::Find<GameObject>(root, "SplashScreen");
  splash.actionScreen = UiBind::Find<GameObject>(root, "ActionScreen");
  splash.processLoading = UiBind::Find<Slider>(root, "SplashScreen/Bar");
  splash.textStatus = UiBind::Find<Text>(root, "Status");
  // Ends in a slash so that a child name can follow directly: with "BtnPrev/Label" it gives
  // "ActionScreen/Picker/BtnPrev/Label".
  const std::string picker = "ActionScreen/Picker/";
  splash.yearPrevButton = UiBind::Find<Button>(root, picker + "BtnPrev");
  splash.yearPrevButtonContent = UiBind::Find<Text>(root, picker + "BtnPrev/Label");
  splash.yearNextButton = UiBind::Find<Button>(root, picker + "BtnNext");
  splash.yearNextButtonContent = UiBind::Find<Text>(root, picker + "BtnNext/Label");
  splash.yearSelectContent = UiBind::Find<Text>(root, picker + "Year");
  splash.yearConfirmButton = UiBind::Find<Button>(root, picker + "BtnConfirm");
  splash.consentNotice = UiBind::Find<GameObject>(root, picker + "Consent");
  splash.igreeToogle = UiBind::Find<Toggle>(root, picker + "Consent/Agree");
  splash.privacyPolicyButton = UiBind::Find<Button>(root, picker + "Consent/BtnPrivacy");
}

}  // namespace

void BuildSplashScene(engine::Scene& /*scene*/) {
  engine::World::Build build(engine::World::Current());
  // Comes before any layout is loaded, so the saved choice is in place when the texts are built.
  Base::Brimwood::PopupSelectLanguageController::RestoreSavedLanguage();
  BuildManagers();
  if (!Base::Ads::AdsToast::instance) BuildAdsToast();
  // The panel is recognised by one of its AdsManagerUI rows. The argument true includes inactive
  // objects: outside debug mode the panel is hidden, and without it a later start would build a
  // second one.
  if (!engine::World::Current().FindObjectOfType<Base::Ads::AdsManagerUI>(true)) BuildAdsDebugPanel();

  GameObject& eye = engine::CreateGameObject("SplashCamera");
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.08f, 0.13f, 0.24f, 1};

  GameObject* root = engine::ui::UiLayout::Load("Splash", nullptr);
  if (root == nullptr) throw std::runtime_error("the splash layout assets/ui/Splash.json cannot be built");
  GameObject& object = engine::CreateGameObject("AdsSplash");
  // The rectangle sits beside the picker, on the right of the screen.
  auto& mrec = object.AddComponent<Base::Ads::AdmobMrec>();
  mrec.adPosition = Base::Ads::BannerPos::RightCenter;
  object.AddComponent<Base::Ads::AdmobInterstitial>();
  // Added last, when the rectangle and the interstitial are already on the same object and the
  // layout it binds to is loaded.
  BindSplash(*root, object.AddComponent<Base::AdsSplash>());
}

}  // namespace scenes::splash
