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
#include "gameplay/camera/BrainCameraController.h"
#include "gameplay/camera/GetTargetCamera.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/hud/DrivingButton.h"
#include "gameplay/hud/RespawnCounter.h"
#include "gameplay/hud/TouchControls.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/missions/EventsShowerController.h"
#include "gameplay/missions/MissionPointProgressController.h"
#include "gameplay/missions/MissionTimeProgressController.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"
#include "gameplay/rig/PlayerVehicleEntry.h"
#include "gameplay/session/GameManager.h"

namespace scenes::GamePlayScreen {
namespace {

using namespace Base::Brimwood;
using engine::DrivingAction;
using engine::ui::UiBind;

struct ButtonAction {
  const char* path;
  DrivingAction action;
};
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
constexpr const char* kTouchGroups[] = {"ControlsCar/Touch", "ControlsCharacter/Touch"};

/// The main camera with its brain, the walking camera and the driving camera.
void BuildCameras(UIGamePlayManager& screen) {
  engine::GameObject& rig = engine::CreateGameObject("GamePlayCameras");
  engine::GameObject& main = engine::CreateGameObject("MainCamera", &rig.transform());
  main.tag = "MainCamera";
  main.AddComponent<engine::Camera>().farClipPlane = 1500;
  auto& brain = main.AddComponent<engine::CameraBrain>();
  auto& blend = main.AddComponent<BrainCameraController>();
  blend.CMBrain = brain;
  screen.CMBrainController = blend;

  engine::GameObject& walking = engine::CreateGameObject("PlayerCamera", &rig.transform());
  walking.transform().SetPosition({0, 6, -12});
  auto& onFoot = walking.AddComponent<engine::VirtualCamera>();
  onFoot.bodyOffset = {0, 2.4f, -5.5f};
  onFoot.damping = 0.15f;
  walking.AddComponent<VirtualCameraController>().CMCamera = onFoot;
  screen.playerCamera = walking;

  engine::GameObject& driving = engine::CreateGameObject("VehicleCamera", &rig.transform());
  driving.SetActive(false);
  auto& chase = driving.AddComponent<engine::ChaseCamera>();
  auto& target = driving.AddComponent<GetTargetCamera>();
  target.virtualCam = chase;
  target.isFollow = true;
  target.isLookAt = true;
  screen.vehicleCamera = driving;
}

template <class Screen>
Screen& BuildScreen(engine::GameObject*& root) {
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
  screen.nosImg = UiBind::Find<engine::ui::Image>(ui, "Nitro/Track/Fill");
  screen.carSpeedTxt = UiBind::Find<engine::ui::Text>(ui, "Speedometer/Speed");
  screen.getInVehicle = UiBind::Find<engine::GameObject>(ui, "ControlsCharacter/BtnGetIn");
  screen.tryCar = UiBind::Find<engine::GameObject>(ui, "ControlsCharacter/BtnTryCar");
  screen.getOutVehicle = UiBind::Find<engine::GameObject>(ui, "ControlsCar/BtnGetOut");
  screen.imgRepairBG = UiBind::Find<engine::ui::Image>(ui, "ControlsCar/BtnRepair");
  screen.imgRepair = UiBind::Find<engine::ui::Image>(ui, "ControlsCar/BtnRepair/Icon");
  UiBind::Find<engine::ui::Button>(ui, "ControlsCar/BtnRepair").onClick.Add([] {
    if (GameManager* session = GameManager::Instance.get()) session->RepairCar();
  });

  for (const ButtonAction& button : kDrivingButtons)
    UiBind::Find<engine::GameObject>(ui, button.path).AddComponent<DrivingButton>().action = button.action;
  for (const char* group : kTouchGroups)
    UiBind::Find<engine::GameObject>(ui, group).AddComponent<TouchControls>();
  root->AddComponent<RespawnCounter>().countText = UiBind::Find<engine::ui::Text>(ui, "Respawns/Count");
  root->AddComponent<PlayerVehicleEntry>();
  BuildCameras(screen);
  return screen;
}

}  // namespace

UIGamePlayManager& Build() {
  engine::GameObject* root = nullptr;
  return BuildScreen<UIGamePlayManager>(root);
}

UIRampGamePlayManager& BuildRamp() {
  engine::World::Build build(engine::World::Current());
  engine::GameObject* root = nullptr;
  UIRampGamePlayManager& screen = BuildScreen<UIRampGamePlayManager>(root);
  engine::GameObject* ramp = engine::ui::UiLayout::Load("GamePlayRamp", &root->transform());
  if (ramp == nullptr) throw std::runtime_error("GamePlayRamp: the screen's layout could not be built");
  const engine::GameObject& ui = *ramp;
  screen.timeMissionProgress =
      UiBind::Find<engine::GameObject>(ui, "TimeMission").AddComponent<MissionTimeProgressController>();
  screen.timeMissionProgress->progressText = UiBind::Find<engine::ui::Text>(ui, "TimeMission/ProgressText");
  screen.pointMissionProgress =
      UiBind::Find<engine::GameObject>(ui, "PointMission").AddComponent<MissionPointProgressController>();
  screen.pointMissionProgress->progressText = UiBind::Find<engine::ui::Text>(ui, "PointMission/ProgressText");
  auto& events = UiBind::Find<engine::GameObject>(ui, "Events").AddComponent<EventsShowerController>();
  events.container = UiBind::Find<engine::ui::RectTransform>(ui, "Events");
  screen.eventsShowerController = events;
  screen.checkPointImg = UiBind::Find<engine::ui::RectTransform>(ui, "CheckPoint");
  screen.wrongWayAlertContainer = UiBind::Find<engine::GameObject>(ui, "WrongWay");
  screen.wrongWayText = UiBind::Find<engine::ui::Text>(ui, "WrongWay/Text");
  screen.warningIcon = UiBind::Find<engine::ui::Image>(ui, "WrongWay/Icon");
  return screen;
}

}  // namespace scenes::GamePlayScreen
