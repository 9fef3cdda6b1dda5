// A ramp session on a level, driven frame by frame. The tests find the level's parts by type once it has
// loaded (level manager, save points, finish line, out-of-level volume, the car tagged "Player"), so
// only BuildLevel says what the level is. Here: the mode scene "RampGamePlay"
// (session, sub mission component, and the ramp screen with its two main mission panels, event stack,
// checkpoint banner, car controls and wrong-way alert) and the level scene "SS0_LV<n>" on top of
// it (a straight of ground, save points 0..2, the finish line, a pit volume under everything and a car
// parked at its spawn place), over the service stand-ins with an ads manager and analytics ready.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "core/MainThreadDispatcher.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Route.h"
#include "gameplay/level/OutLevelController.h"
#include "gameplay/level/SavePointController.h"
#include "gameplay/missions/MissionPointProgressController.h"
#include "gameplay/missions/MissionTimeProgressController.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/FinishTrigger.h"
#include "gameplay/ramp/LevelRampManager.h"
#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"
#include "tests/gameplay/ModeSessionFixture.h"
#include "tests/gameplay/missions/EventWidgets.h"
#include "tests/support/DrivingWorld.h"

namespace Base::Brimwood {

class RampLevelFixture : public ModeSessionFixture {
 protected:
  using Kind = SubMissionGameData::ESubMissionType;

  /// The level built here, along +Z: the car parks at 0, save points at 10, 40 and 70, the finish at 100.
  static constexpr float kSavePointZ[] = {10, 40, 70};
  static constexpr float kFinishZ = 100;

  RampLevelFixture() {
    scenes().RegisterScene(std::string(Constant::RAMP_SCENE_GAMEPLAY),
                           [this](engine::Scene&) { BuildModeScene(); });
    scenes().RegisterScene(std::string(Constant::SCENE_GAMEPLAY), [this](engine::Scene&) {
      BuildModeScene();
      session->plainLevelList = true;
    });
    for (int level = 0; level < 15; ++level) {
      scenes().RegisterScene(Constant::RampLevelScene(0, level), [this](engine::Scene&) { BuildLevel(); });
      scenes().RegisterScene(Constant::LevelScene(level), [this](engine::Scene&) { BuildLevel(); });
    }
  }

  static LevelData& CatalogueLevel(int season, int level) {
    return catalogue()
        .rampDatas.rampDatas.at(static_cast<std::size_t>(season))
        .levelDatas.at(static_cast<std::size_t>(level));
  }

  /// Plays season 0, `level` the way the menu starts a level: the mode scene, the level scene on top, then
  /// Dodi Dere as the current mode, the car as the player's, Ready and Play.
  void StartLevel(int level = 3) {
    progress().SetCurrentRampSeason(0);
    progress().SetCurrentRampSeasonLevel(0, level);
    Open(Constant::RAMP_SCENE_GAMEPLAY, Constant::RampLevelScene(0, level));
  }
  /// Plays `level` of the plain level list ("GamePlay", LV_<n>).
  void StartPlainLevel(int level) {
    progress().SetCurrentLevel(level);
    Open(Constant::SCENE_GAMEPLAY, Constant::LevelScene(level));
  }
  /// The mode scene, the level scene added on top, then the session's start as the menu would make it.
  void Open(std::string_view modeScene, const std::string& levelScene) {
    ASSERT_TRUE(scenes().LoadScene(modeScene));
    StepFrames(1);
    ASSERT_TRUE(scenes().LoadScene(levelScene, engine::LoadSceneMode::Additive));
    StepFrames(1);
    session = RampGameManager::Current();
    ASSERT_NE(session, nullptr);
    FindTheLevel();
    ASSERT_TRUE(level && car && finish && pit);
    spawn = car->transform().position();
    session->CurrentMode(ModeData::ModeType::DodiDere);
    engine::PlayerVehicles::SetCurrent(car.get());
    car->usePlayerInput = false;  // the test drives through the inputs
    // As the screen's start components do: Ready, then Play.
    GameStateManager::Ready();
    GameStateManager::Play();
    StepFrames(2);
  }

  /// Puts the car on save point `index` (it crosses it), as a respawn would.
  void ReachSavePoint(int index) {
    const SavePointController& point = *level->savePoints.at(static_cast<std::size_t>(index));
    car->Teleport(point.transform().position(), point.transform().rotation());
    StepFrames(2);
  }
  void CrossStartLine() { ReachSavePoint(0); }
  engine::Vector3 SavePointAt(int index) const {
    return level->savePoints.at(static_cast<std::size_t>(index))->transform().position();
  }
  /// How far the car stands from `point`, seen from above.
  float CarDistanceTo(engine::Vector3 point) const {
    const engine::Vector3 at = car->transform().position();
    return (engine::Vector2{at.x, at.z} - engine::Vector2{point.x, point.z}).magnitude();
  }
  /// The car at rest on the ground of this file's level at `z`.
  void MoveCarTo(float z) {
    car->Teleport({0, 0.75f, z}, engine::Quaternion::identity());
    StepFrames(2);
  }
  /// Drops the car into the out-of-level volume and waits out the respawn delay.
  void Fall() {
    car->Teleport(pit->transform().position(), engine::Quaternion::identity());
    StepFrames(2);
    StepSeconds(2.1);
  }
  /// Full throttle until the finish line is crossed (or 30 s).
  bool DriveToFinish() {
    car->throttle = 1;
    return RunUntil([&] { return GameStateManager::CurrentState() == GameState::WaitComplete; }, 30 * 60);
  }

  float RaceTime() const { return subMissions ? subMissions->GetCurrentProgress(Kind::RaceTime) : 0; }
  /// The analytics events sent so far, by name.
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : services().analytics().Events()) names.push_back(event["name"]);
    return names;
  }
  std::optional<nlohmann::ordered_json> LastEvent(const std::string& name) {
    std::optional<nlohmann::ordered_json> found;
    for (const auto& event : services().analytics().Events())
      if (event["name"] == name) found = event;
    return found;
  }
  static int Completions() { return engine::Prefs::GetInt(std::string(Constant::COMPLETE_COUNT), 0); }

  RampGameManager* session = nullptr;
  engine::Ref<SubMissionsProgressController> subMissions;
  engine::Ref<MissionTimeProgressController> timePanel;
  engine::Ref<UIRampGamePlayManager> screen;
  engine::Ref<LevelRampManager> level;
  engine::Ref<engine::GameObject> finish;
  engine::Ref<OutLevelController> pit;
  engine::Ref<engine::CarController> car;
  /// Where the car stood when the level loaded.
  engine::Vector3 spawn;

 private:
  void BuildModeScene() {
    session = &engine::CreateGameObject("RampGameManager").AddComponent<RampGameManager>();
    subMissions = engine::CreateGameObject("SubMissions").AddComponent<SubMissionsProgressController>();
    engine::GameObject& canvas = engine::ui::CreateUiObject("GamePlay");
    canvas.AddComponent<engine::ui::Canvas>();
    screen = canvas.AddComponent<UIRampGamePlayManager>();
    auto element = [&](const char* name, engine::Vector2 size) -> engine::GameObject& {
      engine::GameObject& object = engine::ui::CreateUiObject(name, &canvas.transform());
      static_cast<engine::ui::RectTransform&>(object.transform()).SetSizeDelta(size);
      return object;
    };
    screen->uiControlCar = element("ControlsCar", {1000, 300});
    screen->checkPointImg =
        static_cast<engine::ui::RectTransform&>(element("CheckPoint", {200, 80}).transform());
    screen->getOutVehicle = element("GetOut", {100, 100});
    engine::GameObject& timeObject = element("TimePanel", {300, 80});
    timeObject.SetActive(false);
    timePanel = timeObject.AddComponent<MissionTimeProgressController>();
    screen->timeMissionProgress = timePanel;
    engine::GameObject& pointObject = element("PointPanel", {300, 80});
    pointObject.SetActive(false);
    screen->pointMissionProgress = pointObject.AddComponent<MissionPointProgressController>();
    screen->eventsShowerController = EventStack(&canvas.transform());
    engine::GameObject& wrongWay = element("WrongWay", {400, 100});
    wrongWay.SetActive(false);
    screen->wrongWayAlertContainer = wrongWay;
    screen->wrongWayText =
        engine::ui::CreateUiObject("Text", &wrongWay.transform()).AddComponent<engine::ui::Text>();
    screen->warningIcon =
        engine::ui::CreateUiObject("Icon", &wrongWay.transform()).AddComponent<engine::ui::Image>();
  }

  static engine::GameObject& Volume(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                    engine::Vector3 size, bool trigger) {
    engine::GameObject& object = engine::CreateGameObject(name, parent);
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return object;
  }

  void FindTheLevel() {
    level = engine::FindObjectOfType<LevelRampManager>();
    auto* line = engine::FindObjectOfType<FinishTrigger>();
    finish = line ? &line->gameObject() : nullptr;
    pit = engine::FindObjectOfType<OutLevelController>();
    car = nullptr;
    for (engine::CarController* found : engine::FindObjectsOfType<engine::CarController>())
      if (found->CompareTag(Constant::PLAYER_TAG)) car = found;
  }

  /// A straight of ground, save points, the finish line, a pit under everything, a route along the
  /// course, the car at z = 0.
  void BuildLevel() {
    Volume("Ground", nullptr, {0, -0.5f, 50}, {20, 1, 200}, false);
    engine::GameObject& root = engine::CreateGameObject("Level");
    root.AddComponent<LevelRampManager>();
    for (float z : kSavePointZ)
      Volume("SavePoint", &root.transform(), {0, 1.5f, z}, {20, 3, 2}, true)
          .AddComponent<SavePointController>();
    Volume("Finish", &root.transform(), {0, 1.5f, kFinishZ}, {20, 3, 2}, true).AddComponent<FinishTrigger>();
    Volume("Pit", &root.transform(), {0, -60, 50}, {1000, 100, 1000}, true)
        .AddComponent<OutLevelController>();
    engine::GameObject& route = engine::CreateGameObject("Route", &root.transform());
    route.AddComponent<engine::Route>();
    for (float z : {0.0f, 50.0f, kFinishZ})
      engine::CreateGameObject("Waypoint", &route.transform()).transform().SetPosition({0, 0.5f, z});
    testing_support::ParkedCar({0, 0, 0}).gameObject().tag = std::string(Constant::PLAYER_TAG);
  }
};

}  // namespace Base::Brimwood
