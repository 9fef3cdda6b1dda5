/*
 * Drives one ramp run: it gates play time and mission reports on the started flag, passes reports
 * to the two registered progress components, and turns their totals into stars, coins and a stored
 * result. End requests WaitComplete, whose handler computes the result, and CompleteLevel follows
 * after a delay. Reports sent once the flag is down are dropped, so the finish line has to send
 * its own before clearing it. A component that has not registered yields no stars.
 */
#include "gameplay/ramp/RampGameManager.h"

#include <algorithm>
#include <array>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "data/progress/UserLevelData.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"

namespace Base::Brimwood {
namespace {

constexpr float kCompleteDelay = 3.0f;

/// The main mission's coins by its stars.
constexpr std::array<std::int32_t, 4> kStarRewards = {0, Constant::REWARD_1_STAR, Constant::REWARD_2_STAR,
                                                      Constant::REWARD_3_STAR};

}  // namespace

RampGameManager* RampGameManager::Current() {
  // The cast gives nullptr both for no session and for one of another type, so callers share one
  // test.
  return dynamic_cast<RampGameManager*>(GameManager::Instance.get());
}

void RampGameManager::Awake() {
  GameManager::Awake();
  // Without a record, currentLevelData keeps what the base left, so the star, reward and screen
  // code tests it before use.
  if (const LevelData* level = GetLevelData()) currentLevelData = *level;
  FirebaseManager::LogEvent("level_start_all", {{"level", LevelLabel()}});
}

void RampGameManager::Update() {
  GameManager::Update();
  if (isMainMissionStarted) currentPlayTime += engine::Time::deltaTime();
}

std::int32_t RampGameManager::Season() const {
  UserDataManager* progress = UserDataManager::Instance();
  return progress == nullptr || plainLevelList ? 0 : progress->GetCurrentRampSeason();
}

std::int32_t RampGameManager::Level() const {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return 0;
  return plainLevelList ? progress->GetCurrentLevel() : progress->GetCurrentRampSeasonLevel(Season());
}

const LevelData* RampGameManager::GetLevelData() const {
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (catalogue == nullptr) return nullptr;
  return plainLevelList ? catalogue->GetLevelData(Level()) : catalogue->GetRampLevelData(Season(), Level());
}

std::string RampGameManager::LevelLabel() const {
  return plainLevelList ? Constant::LevelScene(Level()) : GameManager::LevelLabel();
}

bool RampGameManager::IsEarlyLevel() const {
  return !plainLevelList && GameManager::IsEarlyLevel();
}

void RampGameManager::OnGameStateChanged(GameState current, GameState last, const std::any& data) {
  GameManager::OnGameStateChanged(current, last, data);
  switch (current) {
    case GameState::WaitComplete:
      CalculateReward();
      // Only the completion waits; the reward is already computed. The session is the call's
      // target, by which the tween library can find it.
      engine::DelayedCall(kCompleteDelay, [this] {
        CompleteLevel();
      }).SetTarget(engine::Ref<engine::Object>(*this));
      break;
    default:
      break;
  }
}

void RampGameManager::UpdateMainMissionProgress(MainMissionGameData::EMainMissionType missionType,
                                                float value) {
  if (isMainMissionStarted && mainMissionProgressController)
    mainMissionProgressController->UpdateCurrentProgress(missionType, value);
}

void RampGameManager::UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType missionType,
                                                float value) {
  // Holds back the event widget as well as the total.
  if (!isMainMissionStarted) return;
  if (subMissionsProgressController) subMissionsProgressController->UpdateCurrentProgress(missionType, value);
  if (UIRampGamePlayManager* screen = UIRampGamePlayManager::Current()) screen->ShowEvent(missionType, value);
}

bool RampGameManager::SubMissionMet(const SubMissionGameData& mission, float value) {
  // A total of 0 also means the kind was never reported; without this test an unreported race time
  // would pass as under its limit.
  if (value <= 0) return false;
  // A RaceTime target of 60 is met by 55 and missed by 61; for another kind, a target of 3 is met
  // by 3 and missed by 2.
  return mission.missionType == SubMissionGameData::ESubMissionType::RaceTime ? value <= mission.missionValue
                                                                              : value >= mission.missionValue;
}

bool RampGameManager::IsSubMissionMet(const SubMissionGameData& mission) const {
  return SubMissionMet(mission, subMissionsProgressController
                                    ? subMissionsProgressController->GetCurrentProgress(mission.missionType)
                                    : 0);
}

std::int32_t RampGameManager::MainMissionStars(const MainMissionGameData& mission, float progress) {
  const std::vector<float>& thresholds = mission.missionValue;
  // The first threshold not exceeded decides, so the list has to be in rising order. With {30, 45,
  // 60}, progress 40 stops at index 1 and earns 3 - 1 = 2 stars, 60 earns 1 and 61 earns none. An
  // empty list earns none either.
  const auto first =
      std::find_if(thresholds.begin(), thresholds.end(), [&](float t) { return progress <= t; });
  if (first == thresholds.end()) return 0;
  // From a fourth threshold on the difference is 0 or negative, and max holds it at 0.
  return std::max(0, 3 - static_cast<std::int32_t>(first - thresholds.begin()));
}

std::int32_t RampGameManager::OnTrackMainMissionStars() const {
  if (!currentLevelData || !mainMissionProgressController) return 0;
  return MainMissionStars(currentLevelData->mainMission, mainMissionProgressController->GetCurrentProgress());
}

void RampGameManager::CalculateReward() {
  if (!currentLevelData) {
    engine::Debug::LogError("[RampGameManager] no level record for " + LevelLabel() + ": no reward");
    return;
  }
  if (mainMissionProgressController) {
    // Stars and coins are added to the fields, not assigned, so this method has to run once per
    // session.
    starMainMission +=
        MainMissionStars(currentLevelData->mainMission, mainMissionProgressController->GetCurrentProgress());
  } else {
    engine::Debug::LogError("[RampGameManager] no main mission progress registered: no main mission stars");
  }
  // Keeps the index inside kStarRewards; 0 stars pay nothing.
  if (starMainMission >= 1 && starMainMission <= 3)
    levelReward += kStarRewards[static_cast<std::size_t>(starMainMission)];
  for (const SubMissionGameData& mission : currentLevelData->subMission) {
    if (!IsSubMissionMet(mission)) continue;
    ++starSubMission;
    levelReward += Constant::REWARD_SUB_MISSION;
  }
  UpdateUserData();
}

void RampGameManager::UpdateUserData() {
  // The plain level list keeps no per-level results, only the highest level reached.
  if (plainLevelList || !currentLevelData) return;
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return;
  UserLevelData record;
  record.levelID = currentLevelData->levelID;
  record.mainMission.missionType = MainMissionTypeName(currentLevelData->mainMission.missionType);
  record.mainMission.missionStar = starMainMission;
  // Unmet sub missions are recorded too, with 0, so the record lists them all in the level's
  // order.
  for (const SubMissionGameData& mission : currentLevelData->subMission)
    record.subMissions.push_back({SubMissionTypeName(mission.missionType), IsSubMissionMet(mission) ? 1 : 0});
  progress->UpdateUserRampLevelData(Season(), record.levelID, record);
}

void RampGameManager::End() {
  GameStateManager::WaitComplete();
}

void RampGameManager::CompleteLevel() {
  GameStateManager::Complete();
  if (Ads::AdsManager::GameConfig().adInterOnComplete())
    Ads::AdsManager::ShowInterstitial([](Ads::AdEvent, Ads::AdType) {}, "CompleteLevel", "default", false);
  LogLevelEvent("level_win_all", "level_win_", {"time_play", currentPlayTime});
}

}  // namespace Base::Brimwood
