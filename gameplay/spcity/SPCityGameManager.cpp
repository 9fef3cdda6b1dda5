/*
 * Runs the Special City as a chain of timed periods. Update drains counterTime, EndPeriod moves
 * the global state on, and NextPeriod returns to Play with a full timer. Drift and air-time
 * reports take a separate path: UpdateEvent accumulates and shows them during Play, and HideEvent
 * later turns the final value into coins. The state reaction extends the base one, which handles
 * time scale, completion counting and unlocks.
 */
#include "gameplay/spcity/SPCityGameManager.h"

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Time.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/spcity/CarsSpecialCityManager.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"

namespace Base::Brimwood {

SPCityGameManager* SPCityGameManager::Current() {
  return dynamic_cast<SPCityGameManager*>(GameManager::Instance.get());
}

std::string SPCityGameManager::LevelLabel() const {
  return std::string(Constant::SPCITY_LEVEL);
}

void SPCityGameManager::Awake() {
  GameManager::Awake();
  FirebaseManager::LogEvent("level_start_all", {{"level", LevelLabel()}});
}

void SPCityGameManager::Start() {
  ResetTime();
}

void SPCityGameManager::ResetTime() {
  counterTime = Constant::SPCITY_PLAY_SESSION_TIME;
}

void SPCityGameManager::Update() {
  GameManager::Update();
  // A counter at or below zero means the period has already ended. With 0.01 s left, a 0.016 s
  // frame takes it to -0.006 and ends the period, and this test keeps later frames from ending it
  // again.
  if (counterTime <= 0 || !isCountDown || GameStateManager::CurrentState() != GameState::Play) return;
  counterTime -= engine::Time::deltaTime();
  if (counterTime <= 0) EndPeriod();
}

void SPCityGameManager::EndPeriod() {
  if (Ads::AdsManager::IsTimeToShowAds()) {
    // Completion is not counted here because the base reaction to WaitComplete does it; the direct
    // path below skips that state and has to count for itself, before Complete reads the counter.
    GameStateManager::WaitComplete();  // the wait screen counts down to the interstitial, then completes
    return;
  }
  CountComplete();
  GameStateManager::Complete();
}

void SPCityGameManager::OnGameStateChanged(GameState current, GameState last, const std::any& data) {
  GameManager::OnGameStateChanged(current, last, data);
  switch (current) {
    case GameState::Play:
      ActiveCar(true);
      break;
    case GameState::WaitComplete:
    case GameState::Complete:
      // Also covers a period that ends by some route other than the timer: at zero, Update stays
      // idle until ResetTime.
      counterTime = 0;
      break;
    default:
      break;
  }
}

void SPCityGameManager::ActiveCar(bool isActive) {
  if (engine::PlayerVehicles::current() == nullptr) return;
  engine::PlayerVehicles::SetEngineRunning(isActive);
  engine::PlayerVehicles::SetControllable(isActive);
}

void SPCityGameManager::NextPeriod() {
  // Update needs all three of these to tick: the Play state, isCountDown, and a counter above
  // zero, which the end of the last period left at zero.
  GameStateManager::Play();
  isCountDown = true;
  ResetTime();
}

void SPCityGameManager::RespawnCar() {
  // The base version is not called, so amountRespawn is neither checked nor lowered.
  const CarsSpecialCityManager* cars = CarsSpecialCityManager::Current();
  engine::CarController* car = engine::PlayerVehicles::current();
  if (car != nullptr && cars != nullptr && cars->carSpawnPosition) {
    const engine::Transform& slot = *cars->carSpawnPosition;
    car->Teleport(slot.position(), slot.rotation());
  }
  engine::PlayerVehicles::SetControllable(true);
  isReSpawn = false;
}

void SPCityGameManager::UpdateEvent(SubMissionGameData::ESubMissionType type, float value) {
  // Between periods (the wait screen, the offers) the car earns nothing.
  if (GameStateManager::CurrentState() != GameState::Play) return;
  if (_eventController) _eventController->UpdateCurrentProgress(type, value);
  if (UISPCityGamePlayManager* screen = UISPCityGamePlayManager::Current()) screen->ShowEvent(type, value);
}

std::int32_t SPCityGameManager::RewardFor(SubMissionGameData::ESubMissionType type, float value) {
  switch (type) {
    case SubMissionGameData::ESubMissionType::Drift:
      // The cast drops the fraction of the product, not of the value: at a rate of 3, a value of
      // 2.5 would pay 7, not 6.
      return static_cast<std::int32_t>(value * static_cast<float>(Constant::SPCITY_DRIFT_REWARD));
    case SubMissionGameData::ESubMissionType::AirTime:
      return static_cast<std::int32_t>(value * static_cast<float>(Constant::SPCITY_ON_AIR_REWARD));
    default:
      return 0;
  }
}

void SPCityGameManager::HideEvent(SubMissionGameData::ESubMissionType type, float value) {
  const std::int32_t coins = RewardFor(type, value);
  // RewardFor gives 0 for types other than Drift and AirTime, so past this point the two-way
  // choice of counter is enough.
  if (coins <= 0) return;
  (type == SubMissionGameData::ESubMissionType::Drift ? driftCoins : airCoins) += coins;
  if (UISPCityGamePlayManager* screen = UISPCityGamePlayManager::Current()) screen->EventMoneyVfx(type);
  if (UserDataManager* progress = UserDataManager::Instance()) progress->UpdateUserCoin(coins);
}

}  // namespace Base::Brimwood
