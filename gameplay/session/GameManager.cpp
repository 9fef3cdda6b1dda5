/*
 * Reacts to the global game state and to the car leaving the level. CarOutLevel either asks for a
 * revive or schedules RespawnCar, which asks RespawnPose for a target: a save point first, then
 * the pose Update recorded when the player took the car. The completion counter kept in Prefs
 * feeds the mode popup check and the reward cars, so it has to be raised before the Complete state
 * is entered. Both the state reaction and RespawnCar are virtual, and a mode may replace the
 * respawn rules entirely.
 */
#include "gameplay/session/GameManager.h"

#include <array>
#include <utility>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "core/UILoading.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/level/LevelManager.h"

namespace Base::Brimwood {
namespace {

constexpr float kRespawnDelay = 2.0f;

/// "RateCount" values that grant a reward car, and the car's reward number.
struct RewardCarRow {
  int completions;
  int rewardNumber;
};
// Matched by equality, not by threshold: the seventh completion finds {7, 3} and grants reward 3,
// while the third to sixth find no row.
constexpr std::array<RewardCarRow, 3> kRewardCars = {{{1, 1}, {2, 2}, {7, 3}}};

int Completions() {
  return engine::Prefs::GetInt(std::string(Constant::COMPLETE_COUNT), 0);
}

}  // namespace

void GameManager::Awake() {
  amountRespawn = Constant::AMOUNT_RESPAWN;
  stateSubscription_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState last, const std::any& data) {
        OnGameStateChanged(current, last, data);
      });
  if (!Instance) Instance = *this;
}

void GameManager::OnDisable() {
  // The pending respawn belongs to this session: it must never reach the menu or the next level.
  engine::Tweens::Kill(engine::Ref<engine::Object>(*this));
  if (GameManager* live = Instance.get()) engine::Destroy(*live);
}

void GameManager::OnDestroy() {
  // The subscribed lambda holds a bare `this`, so it must be disconnected before the controller is
  // gone.
  stateSubscription_.Disconnect();
}

void GameManager::Update() {
  engine::CarController* car = engine::PlayerVehicles::current();
  // The pose is taken only when the current car differs from the last one recorded. Getting out
  // leaves spawnCar_ set, so getting back into the same car keeps the first pose, whereas going
  // from car A to B and back to A records A anew.
  if (car == nullptr || spawnCar_.get() == car) return;
  spawnCar_ = car;
  spawnPosition_ = car->transform().position();
  spawnRotation_ = car->transform().rotation();
  carName = car->gameObject().name();
}

void GameManager::OnGameStateChanged(GameState current, GameState /*last*/, const std::any& /*data*/) {
  switch (current) {
    case GameState::Play:
      ResumeGame();
      break;
    case GameState::Pause:
      PauseGame();
      break;
    case GameState::WaitComplete:
      CountComplete();
      break;
    case GameState::Complete:
      // Reached with the counter already raised, either by WaitComplete above or by a mode that
      // calls CountComplete itself before completing.
      CountDownModeUnlocks();
      UnlockRewardCar();
      break;
    default:
      break;
  }
}

void GameManager::CarOutLevel() {
  // Set before the branch, so the flag also stays up while a revive is being asked for, when no
  // respawn has been scheduled.
  isReSpawn = true;
  const LevelManager* level = LevelManager::Instance.get();
  // -1 stands for no live level manager in the analytics value.
  const std::string position = std::to_string(level ? level->currentSavePointIndex : -1);
  if (amountRespawn <= 0) {
    GameStateManager::Revice(false);
    LogLevelEvent("level_revive_all", "level_revive_", {"position_revive", position});
    return;
  }
  engine::PlayerVehicles::SetControllable(false);
  // The target ties the delayed call to this controller, which is what lets OnDisable kill it.
  // RespawnCar is called virtually, so a mode's override runs here.
  engine::DelayedCall(kRespawnDelay, [this] { RespawnCar(); }).SetTarget(engine::Ref<engine::Object>(*this));
  LogLevelEvent("level_died_all", "level_died_", {"position_revive", position});
}

void GameManager::RespawnCar() {
  if (amountRespawn <= 0) return;
  // The respawn is spent here and not in CarOutLevel, so a delayed call killed before it fires
  // costs nothing.
  --amountRespawn;
  if (engine::CarController* car = engine::PlayerVehicles::current()) {
    if (auto pose = RespawnPose()) car->Teleport(pose->first, pose->second);
  }
  engine::PlayerVehicles::SetControllable(true);
  // Cleared before OnRespawn runs, so its listeners already see the car as back in the level.
  isReSpawn = false;
  OnRespawn();
}

std::optional<std::pair<engine::Vector3, engine::Quaternion>> GameManager::RespawnPose() const {
  if (const LevelManager* level = LevelManager::Instance.get(); level && level->HasCurrentSavePoint())
    return std::pair{level->GetCurrentSavePointPosition(), level->GetCurrentSavePointRotation()};
  // The recorded pose counts only while the car it belongs to is still referenced. With no pose at
  // all, RespawnCar skips the teleport but still gives control back.
  if (spawnCar_) return std::pair{spawnPosition_, spawnRotation_};
  return std::nullopt;
}

void GameManager::AddAmountRespawn() {
  amountRespawn += Constant::ADD_RESPAWN;
}

void GameManager::RepairCar() {
  Ads::AdsManager::ShowVideoReward(
      [](Ads::AdEvent event, Ads::AdType) {
        // Other ad events also arrive here and must not repair anything. The car and the screen
        // are looked up now, not captured when the offer was made, because either may have changed
        // while the video ran.
        if (event != Ads::AdEvent::ShowSuccess) return;
        if (engine::CarController* car = engine::PlayerVehicles::current()) car->Repair();
        if (UIGamePlayManager* screen = UIGamePlayManager::Instance.get())
          screen->SetRepairStatus(RepairState::None);
      },
      "Repair", "default");
}

void GameManager::PauseGame() {
  engine::Time::SetTimeScale(0);
}

void GameManager::ResumeGame() {
  engine::Time::SetTimeScale(1);
}

void GameManager::CountComplete() {
  engine::Prefs::SetInt(std::string(Constant::COMPLETE_COUNT), Completions() + 1);
  (void)engine::Prefs::Save();  // a failure is logged, and the change goes out with the next save
}

bool GameManager::IsCanShowUnLockModePopup() {
  const int completions = Completions();
  return completions == 3 || completions == 5;
}

void GameManager::ReturnToSelectModeScreen() {
  UILoading::Show(
      [] {
        (void)engine::SceneManager::Get().LoadScene(Constant::SCENE_HOME);  // unknown: logged there
        GameStateManager::Main();
        // The mode selection screen opens here once the screen registry comes with the menus.
      },
      1, "");
}

void GameManager::CountDownModeUnlocks() {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return;
  for (ModeData::ModeType mode : {ModeData::ModeType::FreeCity, ModeData::ModeType::SpecialCity}) {
    if (!progress->IsGameModeUnlocked(mode)) progress->UpdateGameModeCurrentUnlockAmount(mode, -1);
  }
}

void GameManager::UnlockRewardCar() {
  UserDataManager* progress = UserDataManager::Instance();
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (progress == nullptr || catalogue == nullptr) return;
  const int completions = Completions();
  for (const RewardCarRow& row : kRewardCars) {
    if (row.completions != completions) continue;
    for (const CarItemData& car : catalogue->carDatas.itemDatas) {
      // For cars unlocked by level, unlockPrice holds the reward number instead of a price: at 7
      // completions the car sought has unlockType Level and unlockPrice 3.
      if (car.unlockType != UnlockType::Level || car.unlockPrice != row.rewardNumber) continue;
      // A car already owned is left alone, so entering Complete again at the same count changes
      // nothing.
      if (!progress->IsItemUnlocked(car)) progress->SetUserItemUnlock(car);
      return;
    }
  }
}

std::string GameManager::LevelLabel() const {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return "0_0";
  const std::int32_t season = progress->GetCurrentRampSeason();
  return std::to_string(season) + "_" + std::to_string(progress->GetCurrentRampSeasonLevel(season));
}

bool GameManager::IsEarlyLevel() const {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return false;
  const std::int32_t season = progress->GetCurrentRampSeason();
  return season == 0 && progress->GetCurrentRampSeasonLevel(season) <= 9;
}

void GameManager::LogLevelEvent(std::string_view allEvent, std::string_view levelEvent,
                                const std::pair<std::string, FirebaseManager::Value>& extra) const {
  const std::string label = LevelLabel();
  FirebaseManager::LogEvent(allEvent, {{"level", label}});
  // Without user data the base label falls back to "0_0" and the base IsEarlyLevel says false, so
  // that placeholder reaches the general event but not a per-level one.
  if (!IsEarlyLevel()) return;
  FirebaseManager::LogEvent(std::string(levelEvent) + "_" + label,
                            {{"use_car", carName}, {"use_char", charName}, extra});
}

}  // namespace Base::Brimwood
