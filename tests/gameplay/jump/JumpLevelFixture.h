// A car jump session on a code-built level, driven frame by frame: the mode scene "JumpGamePlay"
// (session and the jump screen with its countdown, reward labels, result images and get-out button) and
// the level scene "JUMP_LV<n>" on top of it: a runway along +Z whose top is at y = 0 with the start
// volume at z = 20 and the end volume at its lip (z = 109), a landing field 12 m below it covered by a
// City ground volume past the lip and a Terrain ground volume beside and under the runway, and the
// player's car parked at z = 0. Over the service stand-ins with an ads manager and analytics ready.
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
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/jump/JumpGameManager.h"
#include "gameplay/jump/LevelJumpManager.h"
#include "gameplay/jump/TriggerEndController.h"
#include "gameplay/jump/TriggerStartController.h"
#include "gameplay/jump/UIJumpGamePlayManager.h"
#include "gameplay/level/CityGroundController.h"
#include "gameplay/level/TerrainGroundController.h"
#include "tests/gameplay/ModeSessionFixture.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/PhysicsObjects.h"

namespace Base::Brimwood {

class JumpLevelFixture : public ModeSessionFixture {
 protected:
  static constexpr float kStartZ = 20;
  static constexpr float kEndZ = 109;
  /// The top of the landing field.
  static constexpr float kFieldY = -12;

  JumpLevelFixture() {
    scenes().RegisterScene(std::string(Constant::JUMP_SCENE_GAMEPLAY),
                           [this](engine::Scene&) { BuildModeScene(); });
    for (int level = 0; level < LevelCount(); ++level)
      scenes().RegisterScene(Constant::JumpLevelScene(level), [this](engine::Scene&) { BuildLevel(); });
  }

  static int LevelCount() { return static_cast<int>(catalogue().GetJumpModeData().levelDatas.size()); }

  /// Plays jump level `level` the way the menu starts one: the mode scene, the level scene on top, then
  /// Car Jump as the current mode, the car as the player's, Ready and Play.
  void StartLevel(int level = 3) {
    progress().SetCurrentJumpModeLevel(level);
    ASSERT_TRUE(scenes().LoadScene(Constant::JUMP_SCENE_GAMEPLAY));
    StepFrames(1);
    ASSERT_TRUE(scenes().LoadScene(Constant::JumpLevelScene(level), engine::LoadSceneMode::Additive));
    StepFrames(1);
    session = JumpGameManager::Current();
    ASSERT_NE(session, nullptr);
    level_ = LevelJumpManager::Current();
    ASSERT_TRUE(level_);
    car = nullptr;
    for (engine::CarController* found : engine::FindObjectsOfType<engine::CarController>())
      if (found->CompareTag(Constant::PLAYER_TAG)) car = found;
    ASSERT_TRUE(car);
    session->CurrentMode(ModeData::ModeType::CarJump);
    engine::PlayerVehicles::SetCurrent(car.get());
    car->usePlayerInput = false;  // the test drives through the inputs
    GameStateManager::Ready();
    GameStateManager::Play();
    StepFrames(2);
  }

  /// The car at rest on the runway at `z`, or on the landing field below it.
  void CarOnRunwayAt(float z) {
    car->Teleport({0, 0.75f, z}, engine::Quaternion::identity());
    StepFrames(2);
  }
  void CarOnFieldAt(float z) {
    car->Teleport({0, kFieldY + 0.75f, z}, engine::Quaternion::identity());
    StepFrames(2);
  }
  /// Full throttle until the countdown runs, the jump has begun, or 20 s.
  bool DriveUntil(const std::function<bool()>& done) {
    car->throttle = 1;
    return RunUntil(done, 20 * 60);
  }
  bool DriveOffTheRamp() {
    return DriveUntil([&] { return session->IsJumping(); });
  }
  bool Landed() const { return GameStateManager::CurrentState() == GameState::WaitComplete; }

  std::optional<nlohmann::ordered_json> LastEvent(const std::string& name) {
    std::optional<nlohmann::ordered_json> found;
    for (const auto& event : services().analytics().Events())
      if (event["name"] == name) found = event;
    return found;
  }
  /// Whether an interstitial was asked for at `placement` (as analytics spells it) after the first
  /// `from` events.
  bool AskedForInterstitial(const std::string& placement, std::size_t from) {
    const auto events = services().analytics().Events();
    for (std::size_t i = from; i < events.size(); ++i) {
      if (events[i]["name"] == "ad_inter_showrequest" && events[i]["params"]["placement"] == placement)
        return true;
    }
    return false;
  }
  /// The last full-screen ad was long ago: pacing allows an interstitial.
  static void LongAfterTheLastAd() {
    Ads::AdsManager::lastTimeShowAd =
        engine::Time::unscaledTicks() - 600 * engine::TimeState::kTicksPerSecond;
  }
  static bool Shown(const engine::Ref<engine::ui::Text>& label) {
    return label && label->transform().parent()->gameObject().activeSelf();
  }
  static bool Shown(const engine::Ref<engine::ui::Image>& image) {
    return image && image->gameObject().activeSelf();
  }

  JumpGameManager* session = nullptr;
  engine::Ref<UIJumpGamePlayManager> screen;
  engine::Ref<LevelJumpManager> level_;
  engine::Ref<engine::GameObject> startVolume;
  engine::Ref<engine::GameObject> endVolume;
  engine::Ref<engine::CarController> car;

 private:
  void BuildModeScene() {
    session = &engine::CreateGameObject("JumpGameManager").AddComponent<JumpGameManager>();
    engine::GameObject& canvas = engine::ui::CreateUiObject("GamePlay");
    canvas.AddComponent<engine::ui::Canvas>();
    screen = canvas.AddComponent<UIJumpGamePlayManager>();
    auto element = [&](const char* name, engine::Transform* parent) -> engine::GameObject& {
      return engine::ui::CreateUiObject(name, parent ? parent : &canvas.transform());
    };
    auto label = [&](const char* panel) {
      engine::GameObject& holder = element(panel, nullptr);
      holder.SetActive(false);
      return engine::Ref<engine::ui::Text>(
          element("Text", &holder.transform()).AddComponent<engine::ui::Text>());
    };
    auto image = [&](const char* name) {
      engine::GameObject& object = element(name, nullptr);
      object.SetActive(false);
      return engine::Ref<engine::ui::Image>(object.AddComponent<engine::ui::Image>());
    };
    screen->getOutVehicle = element("GetOut", nullptr);
    screen->counterTimerTxt = label("Countdown");
    screen->distanceTxt = label("Distance");
    screen->timeOnAirTxt = label("AirTime");
    screen->failImg = image("Fail");
    screen->notBadImg = image("NotBad");
    screen->greatImg = image("Great");
    screen->excellentImg = image("Excellent");
  }

  static engine::GameObject& Volume(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                    engine::Vector3 size) {
    engine::GameObject& object = engine::CreateGameObject(name, parent);
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return object;
  }

  void BuildLevel() {
    testing_support::StaticBox("Runway", {0, -0.5f, 40}, {20, 1, 140});
    testing_support::StaticBox("Field", {0, kFieldY - 0.5f, 400}, {300, 1, 1000});
    engine::GameObject& root = engine::CreateGameObject("Level");
    root.AddComponent<LevelJumpManager>();
    startVolume = Volume("Start", &root.transform(), {0, 1.5f, kStartZ}, {20, 3, 2});
    startVolume->AddComponent<TriggerStartController>();
    endVolume = Volume("End", &root.transform(), {0, 1.5f, kEndZ}, {20, 3, 2});
    endVolume->AddComponent<TriggerEndController>();
    Volume("City", &root.transform(), {0, kFieldY + 1, 505}, {300, 2, 790})
        .AddComponent<CityGroundController>();
    Volume("Terrain", &root.transform(), {0, kFieldY + 1, 5}, {300, 2, 210})
        .AddComponent<TerrainGroundController>();
    testing_support::ParkedCar({0, 0, 0}).gameObject().tag = std::string(Constant::PLAYER_TAG);
  }
};

}  // namespace Base::Brimwood
