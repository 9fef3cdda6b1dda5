/*
 * Runs a jump session from countdown to graded result. Update counts the time down, waits for the
 * landed car to stop and measures the jump, while OnGameStateChanged reacts to the global state:
 * WaitComplete freezes and grades the jump, WaitGameOver marks a fail. Both endings reach their
 * final state through a delayed call. The grade, distance and air time stay stored for
 * CalculateReward.
 */
#include "gameplay/jump/JumpGameManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/jump/LevelJumpManager.h"
#include "gameplay/jump/PlayerCarLayers.h"
#include "gameplay/jump/UIJumpGamePlayManager.h"

namespace Base::Brimwood {
namespace {

/// Coins per metre and per second of air time, by grade.
struct RewardRow {
  FinishType type;
  int perMetre;
  int perSecond;
};
// Fail and None have no row, which is how RewardFor comes to pay them 0.
constexpr std::array<RewardRow, 3> kRewards = {{
    {FinishType::NotBad, Constant::JUMP_LEVEL_DISTANCE_REWARD_NOTBAD,
     Constant::JUMP_LEVEL_TIME_REWARD_NOTBAD},
    {FinishType::Great, Constant::JUMP_LEVEL_DISTANCE_REWARD_GREAT, Constant::JUMP_LEVEL_TIME_REWARD_GREAT},
    {FinishType::Excellent, Constant::JUMP_LEVEL_DISTANCE_REWARD_EXCELLENT,
     Constant::JUMP_LEVEL_TIME_REWARD_EXCELLENT},
}};

// The advert appears only if the game config allows it; its result callback is empty, so the game
// flow does not wait for it.
void ShowInterstitialOnComplete(std::string placement) {
  if (Ads::AdsManager::GameConfig().adInterOnComplete())
    Ads::AdsManager::ShowInterstitial([](Ads::AdEvent, Ads::AdType) {}, std::move(placement), "default",
                                      false);
}

}  // namespace

JumpGameManager* JumpGameManager::Current() {
  // The cast gives nullptr both when there is no session and when it belongs to another mode.
  return dynamic_cast<JumpGameManager*>(GameManager::Instance.get());
}

std::int32_t JumpGameManager::Level() {
  const UserDataManager* progress = UserDataManager::Instance();
  // Without loaded progress the level is 0.
  return progress ? progress->GetCurrenJumpModeLevel() : 0;
}

std::string JumpGameManager::LevelLabel() const {
  return Constant::JumpLevelLabel(Level());
}

void JumpGameManager::Awake() {
  GameManager::Awake();
  FirebaseManager::LogEvent("level_start_all", {{"level", LevelLabel()}});
}

void JumpGameManager::Update() {
  GameManager::Update();
  // The car the player drives is the one the start and end volumes answer to.
  if (engine::CarController* car = engine::PlayerVehicles::current();
      car != nullptr && car->gameObject().layer != kPlayerCarLayer)
    PutOnPlayerCarLayer(car->gameObject());
  UpdateCounterTime();
  CheckComplete();
  MeasureJump();
}

void JumpGameManager::UpdateCounterTime() {
  // A spent countdown returns here, so the time-out below fires once until Revive refills the
  // time.
  if (!isStart || counterTime <= 0 || GameStateManager::CurrentState() != GameState::Play) return;
  counterTime -= engine::Time::deltaTime();
  if (UIJumpGamePlayManager* screen = UIJumpGamePlayManager::Current())
    screen->UpdateCounterTimer(std::max(counterTime, 0.0f));
  if (counterTime > 0) return;
  FirebaseManager::LogEvent("level_jump_timeout", {{"level", LevelLabel()}});
  // Opens the revive offer; Revive() is the way back into play.
  GameStateManager::Revice(false);
}

void JumpGameManager::CheckComplete() {
  if (completeScheduled_ || GameStateManager::CurrentState() != GameState::WaitComplete) return;
  const engine::CarController* car = engine::PlayerVehicles::current();
  // The engine's speed is signed: a car rolling back after the landing has not stopped either.
  if (car != nullptr && std::trunc(std::abs(car->speed())) > 0) return;
  // The state stays WaitComplete during the delay, so without this flag each frame would schedule
  // another Complete.
  completeScheduled_ = true;
  engine::DelayedCall(kEndDelay, [] {
    GameStateManager::Complete();
  }).SetTarget(engine::Ref<engine::Object>(*this));
}

void JumpGameManager::MeasureJump() {
  // isJumping is cleared at WaitComplete, which freezes both the distance and the air time for the
  // grade and the reward.
  if (!isJumping) return;
  currentPlayTime += engine::Time::deltaTime();
  const LevelJumpManager* level = LevelJumpManager::Current();
  const engine::CarController* car = engine::PlayerVehicles::current();
  // This is the straight-line distance in three dimensions, so height counts too; without an end
  // volume or a car the last value stays.
  if (level != nullptr && level->triggerEnd && car != nullptr)
    distance = (car->transform().position() - level->triggerEnd->transform().position()).magnitude();
  if (UIJumpGamePlayManager* screen = UIJumpGamePlayManager::Current())
    screen->UpdateReward(distance, currentPlayTime);
}

void JumpGameManager::OnGameStateChanged(GameState current, GameState last, const std::any& data) {
  // The base session handles the change first, then the jump rules apply.
  GameManager::OnGameStateChanged(current, last, data);
  switch (current) {
    case GameState::ReviceContinue:
      engine::PlayerVehicles::SetControllable(false);
      break;
    case GameState::WaitGameOver:
      engine::PlayerVehicles::SetControllable(false);
      SetOverType(FinishType::Fail);
      GameOverLater();
      break;
    case GameState::WaitComplete:
      // Measuring stops before the grade is taken, so the reward is later worked out from the same
      // distance.
      isJumping = false;
      SetOverTypeByDistance();
      engine::PlayerVehicles::SetControllable(false);
      FirebaseManager::LogEvent("level_win_all", {{"level", LevelLabel()}});
      break;
    case GameState::Complete:
      ShowInterstitialOnComplete("Success");
      break;
    default:
      break;
  }
}

void JumpGameManager::GameOverLater() {
  // The lambda uses `this`, so the session is set as the target of the delayed call.
  engine::DelayedCall(kEndDelay, [this] {
    ShowInterstitialOnComplete("Bad");
    GameStateManager::GameOver();
    FirebaseManager::LogEvent("level_failed_all", {{"level", LevelLabel()}});
  }).SetTarget(engine::Ref<engine::Object>(*this));
}

void JumpGameManager::End() {
  isTriggered = true;
  // Grading is not done here but in OnGameStateChanged, when WaitComplete arrives.
  GameStateManager::WaitComplete();
}

void JumpGameManager::SetOverType(FinishType type) {
  // The result is stored even without a screen, since CalculateReward depends on it.
  _finishType = type;
  if (UIJumpGamePlayManager* screen = UIJumpGamePlayManager::Current()) screen->ShowCompleteImg(type);
}

// The limits are exclusive: a jump of exactly NOT_BAD_DISTANCE is already Great, and one of
// exactly GREAT_DISTANCE is Excellent.
FinishType JumpGameManager::FinishTypeFor(float metres) {
  if (metres < Constant::NOT_BAD_DISTANCE) return FinishType::NotBad;
  if (metres < Constant::GREAT_DISTANCE) return FinishType::Great;
  return FinishType::Excellent;
}

void JumpGameManager::SetOverTypeByDistance() {
  SetOverType(FinishTypeFor(distance));
}

std::int32_t JumpGameManager::RewardFor(FinishType type, float metres, float airTime) {
  for (const RewardRow& row : kRewards) {
    if (row.type != type) continue;
    // Each part is truncated before adding. At rates of 3 and 5, 10.6 m and 2.5 s give 31 + 12 =
    // 43, not the 44 of a truncated sum.
    return static_cast<std::int32_t>(metres * static_cast<float>(row.perMetre)) +
           static_cast<std::int32_t>(airTime * static_cast<float>(row.perSecond));
  }
  return 0;
}

std::int32_t JumpGameManager::CalculateReward() const {
  return RewardFor(_finishType, distance, currentPlayTime);
}

void JumpGameManager::Revive() {
  // The time is refilled before Play, because UpdateCounterTime does not count from 0 or below.
  counterTime = Constant::REVIVE_TIME_BONUS;
  engine::PlayerVehicles::SetControllable(true);
  GameStateManager::Play();
}

}  // namespace Base::Brimwood
