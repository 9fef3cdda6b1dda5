/*
 * Assembles the gameplay screens from JSON layouts, attaching components to the loaded objects and
 * binding their fields by path. BuildScreen does the work common to the modes: it loads the base
 * layout, adds the requested screen class to its root, wires the buttons and creates the cameras.
 * The ramp, jump and city builders call it first, then load their own layout under the returned
 * root and fill in the fields their screen class adds. A layout that cannot be loaded ends the
 * build with a runtime_error.
 */
#include "scenes/hud/GamePlayScreen.h"

#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ChaseCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/DrivingInput.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "frontend/UIInstance.h"
#include "frontend/garage/UICoinsController.h"
#include "gameplay/camera/BrainCameraController.h"
#include "gameplay/camera/GetTargetCamera.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/hud/DrivingButton.h"
#include "gameplay/hud/TouchControls.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/jump/UIJumpGamePlayManager.h"
#include "gameplay/missions/EventAirTimeSPCity.h"
#include "gameplay/missions/EventDriftMeterSPCity.h"
#include "gameplay/missions/EventsShowerController.h"
#include "gameplay/missions/MissionPointProgressController.h"
#include "gameplay/missions/MissionTimeProgressController.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"
#include "gameplay/rig/PlayerVehicleEntry.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/spcity/SpawnIconMoneyController.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"

namespace scenes::GamePlayScreen {
namespace {

using namespace Base::Brimwood;
using engine::DrivingAction;
using engine::ui::UiBind;

// Ties a button's path in the base layout to the driving action it sends.
struct ButtonAction {
  const char* path;
  DrivingAction action;
};
// Walking reuses the driving actions: BtnForward sends Throttle just as BtnGas does, and BtnBack
// sends Reverse like BtnBrake. BtnGetIn and BtnGetOut share EnterExit, so one action toggles
// between foot and car. A new on-screen button needs an entry here and an object at the same path
// in the GamePlay layout.
constexpr ButtonAction kDrivingButtons[] = {
    {"ControlsCar/Touch/BtnLeft", DrivingAction::SteerLeft},
    {"ControlsCar/Touch/BtnRight", DrivingAction::SteerRight},
    {"ControlsCar/Touch/BtnGas", DrivingAction::Throttle},
    {"ControlsCar/Touch/BtnBrake", DrivingAction::Reverse},
    {"ControlsCar/Touch/BtnNitro", DrivingAction::Boost},
    {"ControlsCar/BtnGetOut", DrivingAction::EnterExit},
    {"ControlsCharacter/Touch/BtnLeft", DrivingAction::SteerLeft},
    {"ControlsCharacter/Touch/BtnRight", DrivingAction::SteerRight},
    {"ControlsCharacter/Touch/BtnForward", DrivingAction::Throttle},
    {"ControlsCharacter/Touch/BtnBack", DrivingAction::Reverse},
    {"ControlsCharacter/BtnGetIn", DrivingAction::EnterExit},
};
// The groups that receive TouchControls. BtnGetOut and BtnGetIn lie beside these groups, not
// inside them.
constexpr const char* kTouchGroups[] = {"ControlsCar/Touch", "ControlsCharacter/Touch"};

/// The main camera with its brain, the walking camera and the driving camera.
void BuildCameras(UIGamePlayManager& screen) {
  // The three cameras hang under one rig object of their own, apart from the screen's canvas.
  engine::GameObject& rig = engine::CreateGameObject("GamePlayCameras");
  engine::GameObject& main = engine::CreateGameObject("MainCamera", &rig.transform());
  main.tag = "MainCamera";
  main.AddComponent<engine::Camera>().farClipPlane = 1500;
  auto& brain = main.AddComponent<engine::CameraBrain>();
  // The controller sits on the same object as the brain it drives, and the screen keeps the
  // controller, not the brain.
  auto& blend = main.AddComponent<BrainCameraController>();
  blend.CMBrain = brain;
  screen.CMBrainController = blend;

  engine::GameObject& walking = engine::CreateGameObject("PlayerCamera", &rig.transform());
  walking.transform().SetPosition({0, 6, -12});
  auto& onFoot = walking.AddComponent<engine::VirtualCamera>();
  // With +Z forward, this places the camera 2.4 m above and 5.5 m behind what it follows.
  onFoot.bodyOffset = {0, 2.4f, -5.5f};
  onFoot.damping = 0.15f;
  // InLevelWidgets fetches this controller through screen.playerCamera for the character picker,
  // so it has to stay on the same object as the camera.
  walking.AddComponent<VirtualCameraController>().CMCamera = onFoot;
  screen.playerCamera = walking;

  engine::GameObject& driving = engine::CreateGameObject("VehicleCamera", &rig.transform());
  // Play starts on foot: the driving camera is switched off here while PlayerCamera is left
  // active. The screen holds both objects, which lets it swap them later.
  driving.SetActive(false);
  auto& chase = driving.AddComponent<engine::ChaseCamera>();
  // GetTargetCamera is given the chase camera to work on, with both following and looking at the
  // target turned on; no target is assigned here.
  auto& target = driving.AddComponent<GetTargetCamera>();
  target.virtualCam = chase;
  target.isFollow = true;
  target.isLookAt = true;
  screen.vehicleCamera = driving;
}

// Builds the base screen with `Screen` as its class, which must have the base fields bound below,
// since BuildCameras takes it as a UIGamePlayManager. `root` is an output: the caller's pointer is
// set to the loaded layout so that a mode can attach its overlay to it.
template <class Screen>
Screen& BuildScreen(engine::GameObject*& root) {
  // Held until the function returns, so the components are added and their fields bound within one
  // build scope.
  engine::World::Build build(engine::World::Current());
  root = engine::ui::UiLayout::Load("GamePlay", nullptr);
  if (root == nullptr) throw std::runtime_error("GamePlay: the screen's layout could not be built");
  const engine::GameObject& ui = *root;
  Screen& screen = root->AddComponent<Screen>();
  screen.UICanvas = UiBind::Find<engine::ui::Canvas>(ui, "");
  screen.uiControlCharacter = UiBind::Find<engine::GameObject>(ui, "ControlsCharacter");
  screen.uiControlCar = UiBind::Find<engine::GameObject>(ui, "ControlsCar");
  screen.uiSelectCharacter = UiBind::Find<engine::GameObject>(ui, "SelectCharacter");
  screen.uiSkipPreview = UiBind::Find<engine::GameObject>(ui, "BtnSkipPreview");
  screen.btnPause = UiBind::Find<engine::ui::Button>(ui, "BtnPause");
  // Paths run from the layout's root through its children, so moving or renaming an object in the
  // JSON breaks the matching line here.
  screen.nosImg = UiBind::Find<engine::ui::Image>(ui, "Nitro/Track/Fill");
  screen.carSpeedTxt = UiBind::Find<engine::ui::Text>(ui, "Speedometer/Speed");
  screen.getInVehicle = UiBind::Find<engine::GameObject>(ui, "ControlsCharacter/BtnGetIn");
  screen.tryCar = UiBind::Find<engine::GameObject>(ui, "ControlsCharacter/BtnTryCar");
  screen.getOutVehicle = UiBind::Find<engine::GameObject>(ui, "ControlsCar/BtnGetOut");
  screen.imgRepairBG = UiBind::Find<engine::ui::Image>(ui, "ControlsCar/BtnRepair");
  screen.imgRepair = UiBind::Find<engine::ui::Image>(ui, "ControlsCar/BtnRepair/Icon");
  // The session is looked up at the click, not captured now, so the screen can be built before a
  // GameManager exists; a click without one does nothing.
  UiBind::Find<engine::ui::Button>(ui, "ControlsCar/BtnRepair").onClick.Add([] {
    if (GameManager* session = GameManager::Instance.get()) session->RepairCar();
  });

  // Find's result is dereferenced at once, so each path in the table has to exist in the base
  // layout, whichever mode is being built.
  for (const ButtonAction& button : kDrivingButtons)
    UiBind::Find<engine::GameObject>(ui, button.path).AddComponent<DrivingButton>().action = button.action;
  for (const char* group : kTouchGroups)
    UiBind::Find<engine::GameObject>(ui, group).AddComponent<TouchControls>();
  root->AddComponent<PlayerVehicleEntry>();
  // Comes after the canvas fields because it fills the screen's remaining ones: the brain
  // controller and the two camera objects.
  BuildCameras(screen);
  return screen;
}

/// The mode's own layout `name` over the base screen.
const engine::GameObject& Overlay(const char* name, engine::GameObject& root) {
  // Loaded as a child of the base root, so the overlay belongs to the same canvas hierarchy.
  // Callers resolve the mode's paths from the returned object, not from the base root.
  engine::GameObject* overlay = engine::ui::UiLayout::Load(name, &root.transform());
  if (overlay == nullptr)
    throw std::runtime_error(std::string(name) + ": the screen's layout could not be built");
  return *overlay;
}

/// A Special City event widget of `Widget` on its layout.
template <class Widget>
engine::Prefab CityEventTemplate(const char* name) {
  // The layout is loaded when the prefab's function runs, so a missing EventSPCity file shows up
  // at the first spawn and not while the screen is built. Widget types share that one layout and
  // differ in the component added and the prefab's name.
  return {name, [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject* root = engine::ui::UiLayout::Load("EventSPCity", parent);
            if (root == nullptr)
              throw std::runtime_error("EventSPCity: the widget's layout could not be built");
            Widget& widget = root->AddComponent<Widget>();
            widget.contentTxt = UiBind::Find<engine::ui::Text>(*root, "Label");
            widget.rewardMoneyTxt = UiBind::Find<engine::ui::Text>(*root, "Money/Reward");
            return *root;
          }};
}

}  // namespace

// The base screen needs no overlay, so the root BuildScreen hands back is not used further.
UIGamePlayManager& Build() {
  engine::GameObject* root = nullptr;
  return BuildScreen<UIGamePlayManager>(root);
}

// Adds the mission panels, event list, checkpoint marker and wrong-way alert to the base screen.
// Their paths are resolved from the GamePlayRamp layout, while the fields they fill belong to the
// screen on the base root.
UIRampGamePlayManager& BuildRamp() {
  // Opened before BuildScreen opens its own, so this scope also spans the overlay's binding that
  // follows.
  engine::World::Build build(engine::World::Current());
  engine::GameObject* root = nullptr;
  UIRampGamePlayManager& screen = BuildScreen<UIRampGamePlayManager>(root);
  engine::GameObject* ramp = engine::ui::UiLayout::Load("GamePlayRamp", &root->transform());
  if (ramp == nullptr) throw std::runtime_error("GamePlayRamp: the screen's layout could not be built");
  const engine::GameObject& ui = *ramp;
  // The controller is created on the panel and stored in the screen first; the next statement
  // reaches it through that field to give it its text.
  screen.timeMissionProgress =
      UiBind::Find<engine::GameObject>(ui, "TimeMission").AddComponent<MissionTimeProgressController>();
  screen.timeMissionProgress->progressText = UiBind::Find<engine::ui::Text>(ui, "TimeMission/ProgressText");
  screen.pointMissionProgress =
      UiBind::Find<engine::GameObject>(ui, "PointMission").AddComponent<MissionPointProgressController>();
  screen.pointMissionProgress->progressText = UiBind::Find<engine::ui::Text>(ui, "PointMission/ProgressText");
  auto& events = UiBind::Find<engine::GameObject>(ui, "Events").AddComponent<EventsShowerController>();
  // The controller's own object doubles as the container for the event widgets.
  events.container = UiBind::Find<engine::ui::RectTransform>(ui, "Events");
  screen.eventsShowerController = events;
  screen.checkPointImg = UiBind::Find<engine::ui::RectTransform>(ui, "CheckPoint");
  screen.wrongWayAlertContainer = UiBind::Find<engine::GameObject>(ui, "WrongWay");
  screen.wrongWayText = UiBind::Find<engine::ui::Text>(ui, "WrongWay/Text");
  screen.warningIcon = UiBind::Find<engine::ui::Image>(ui, "WrongWay/Icon");
  return screen;
}

// Adds the countdown, distance and air-time texts and the four result images to the base screen,
// resolving them from the GamePlayJump overlay.
UIJumpGamePlayManager& BuildJump() {
  engine::World::Build build(engine::World::Current());
  engine::GameObject* root = nullptr;
  UIJumpGamePlayManager& screen = BuildScreen<UIJumpGamePlayManager>(root);
  const engine::GameObject& ui = Overlay("GamePlayJump", *root);
  screen.counterTimerTxt = UiBind::Find<engine::ui::Text>(ui, "Countdown/Text");
  screen.distanceTxt = UiBind::Find<engine::ui::Text>(ui, "Distance/Text");
  screen.timeOnAirTxt = UiBind::Find<engine::ui::Text>(ui, "AirTime/Text");
  screen.notBadImg = UiBind::Find<engine::ui::Image>(ui, "Results/NotBad");
  screen.greatImg = UiBind::Find<engine::ui::Image>(ui, "Results/Great");
  screen.excellentImg = UiBind::Find<engine::ui::Image>(ui, "Results/Excellent");
  screen.failImg = UiBind::Find<engine::ui::Image>(ui, "Results/Fail");
  return screen;
}

// Adds the coin counter, event templates and coin icon to the base screen. It looks in two places:
// Respawns belongs to the base layout and is found from the root, the city's own widgets from the
// overlay.
UISPCityGamePlayManager& BuildSPCity() {
  engine::World::Build build(engine::World::Current());
  engine::GameObject* root = nullptr;
  UISPCityGamePlayManager& screen = BuildScreen<UISPCityGamePlayManager>(root);
  // The city puts a car that left it back at its slot for free: there is no respawn to count.
  UiBind::Find<engine::GameObject>(*root, "Respawns").SetActive(false);
  const engine::GameObject& ui = Overlay("GamePlaySPCity", *root);
  screen.moneyUITransform = UiBind::Find<engine::ui::RectTransform>(ui, "Coins/Icon");
  UiBind::Find<engine::GameObject>(ui, "Coins").AddComponent<UICoinsController>().coinsTxt =
      UiBind::Find<engine::ui::Text>(ui, "Coins/Text");
  // A template, not an icon: each call loads a new CoinIcon under the parent it is given, and a
  // missing layout throws at that moment.
  screen.iconMoneyTemplate = {"CoinIcon", [](engine::Transform* parent) -> engine::GameObject& {
                                engine::GameObject* icon = engine::ui::UiLayout::Load("CoinIcon", parent);
                                if (icon == nullptr)
                                  throw std::runtime_error("CoinIcon: the layout could not be built");
                                return *icon;
                              }};
  auto& events = UiBind::Find<engine::GameObject>(ui, "Events").AddComponent<EventsShowerController>();
  events.container = UiBind::Find<engine::ui::RectTransform>(ui, "Events");
  // Both templates must be set on the shower here; the ramp mode uses the same controller without
  // them.
  events.eventDriftMeterTemplate = CityEventTemplate<EventDriftMeterSPCity>("EventDriftMeterSPCity");
  events.eventAirTimeTemplate = CityEventTemplate<EventAirTimeSPCity>("EventAirTimeSPCity");
  screen.eventsShowerController = events;
  // The coins a special coin's reward sends flying start from the screen's middle.
  root->AddComponent<SpawnIconMoneyController>().iconAmount = UISPCityGamePlayManager::kEventIcons;
  // The offers are optional. Without a registry the three fields are left as they were, and a
  // registry created later is not picked up, because the references are copied once.
  if (const UIInstance* registry = UIInstance::instance.get()) {
    screen.uiRemoveAds = registry->UIRemoveAds;
    screen.uiX2Coins = registry->UIX2Coins;
    screen.uiX3Coins = registry->UIX3Coins;
  }
  return screen;
}

}  // namespace scenes::GamePlayScreen
