// The Special City session: the city is played in timed periods. During a period drifting and flying
// earn coins through the event widgets; when its timer runs out the period ends with the wait screen
// (an interstitial is due) or straight with Complete, and closing a reward offer starts the next one.
#pragma once

#include <any>

#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/Ref.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

class SPCityGameManager : public GameManager {
 public:
  /// Accumulates the period's event values; registered by that component when it starts.
  engine::Ref<SubMissionsProgressController> _eventController;
  /// Seconds left in the period.
  float counterTime = 0;
  /// The period timer runs; the reward offers stop it while they are open.
  bool isCountDown = true;
  /// Coins paid for drifting and for air time since the session began.
  std::int32_t driftCoins = 0;
  std::int32_t airCoins = 0;

  /// The live controller when it is a Special City session, else nullptr.
  static SPCityGameManager* Current();

  SubMissionsProgressController* EventController() const { return _eventController.get(); }
  bool IsCountDown() const { return isCountDown; }
  void IsCountDown(bool value) { isCountDown = value; }

  /// Session start: logs "level_start_all" with the city's label.
  void Awake() override;
  /// The first period: ResetTime().
  void Start() override;
  /// The period timer.
  void Update() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;
  /// Back at the car's spawn slot; Special City spends no free respawn, so it never offers a revive.
  void RespawnCar() override;
  /// A retired event widget pays: Drift SPCITY_DRIFT_REWARD per metre, AirTime SPCITY_ON_AIR_REWARD per
  /// second, each the whole part; the coins fly to the counter first.
  void HideEvent(SubMissionGameData::ESubMissionType type, float value) override;
  std::string LevelLabel() const override;
  bool IsEarlyLevel() const override { return false; }

  /// A drift or air-time report of the car: accumulated and shown as an event widget while a period runs.
  void UpdateEvent(SubMissionGameData::ESubMissionType type, float value);
  /// A fresh period: SPCITY_PLAY_SESSION_TIME as it is now (the remote setting may have changed it).
  void ResetTime();
  /// Starts the player's car at once and gives the player control of it.
  static void ActiveCar(bool isActive);
  /// Ends the period one second from now.
  void End() { counterTime = 1; }
  /// The next period, after a reward offer closed: Play, the timer running from a fresh period.
  void NextPeriod();

  /// What a retired event of `type` pays for `value`.
  static std::int32_t RewardFor(SubMissionGameData::ESubMissionType type, float value);

 private:
  /// The timer ran out: the wait screen when an interstitial is due, else Complete at once.
  static void EndPeriod();
};

}  // namespace Base::Brimwood
