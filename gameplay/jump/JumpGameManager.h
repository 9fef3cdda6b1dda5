// The car jump mode's session: a countdown runs from the start volume to the end of the ramp, the jump
// is measured from there (distance from the end volume, time in the air) until the first ground contact,
// which grades the landing or fails the run. Completion comes 3 s after the car has stopped.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "gameplay/jump/FinishType.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

class JumpGameManager : public GameManager {
 public:
  /// Seconds on the countdown when the session is created.
  static constexpr float kCountdownSeconds = 60;
  /// Seconds from the decision (a fail, or the stop after a landing) to GameOver or Complete.
  static constexpr float kEndDelay = 3;

  /// The countdown runs: set by the start volume, cleared by the end volume.
  bool isStart = false;
  /// Past the ramp's end and not landed yet; the jump is measured meanwhile.
  bool isJumping = false;
  float counterTime = kCountdownSeconds;
  /// Metres from the end volume to the car, frozen at the landing.
  float distance = 0;
  /// The run is decided (first ground contact or End).
  bool isTriggered = false;
  FinishType _finishType = FinishType::None;

  /// The live controller when it is a jump session, else nullptr.
  static JumpGameManager* Current();

  bool IsJumping() const { return isJumping; }
  float Distance() const { return distance; }
  FinishType GetFinishType() const { return _finishType; }

  /// Session start: logs "level_start_all" with the jump level's label.
  void Awake() override;
  /// The countdown, the stop check after a landing, then the jump measure.
  void Update() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;
  /// "JUMP_3" for jump level 3.
  std::string LevelLabel() const override;
  /// Jump levels send no events named after the level.
  bool IsEarlyLevel() const override { return false; }

  // Meant for events configured in the scenes.
  void SetStartCounting(bool value) { isStart = value; }
  void SetJumping(bool value) { isJumping = value; }
  void SetTime(float value) { counterTime = value; }
  /// Decides the run as a landing: WaitComplete.
  void End();

  /// Stores the result and pops in its image on the gameplay screen.
  void SetOverType(FinishType type);
  /// The grade of `distance`: below NOT_BAD_DISTANCE Not Bad, below GREAT_DISTANCE Great, else Excellent.
  void SetOverTypeByDistance();
  static FinishType FinishTypeFor(float distance);
  /// The coins the result pays: distance and air time at the rates of the grade, each truncated; a fail
  /// or no result pays 0.
  std::int32_t CalculateReward() const;
  static std::int32_t RewardFor(FinishType type, float distance, float airTime);
  /// A granted revive: REVIVE_TIME_BONUS on the countdown whatever was left, control back, Play.
  void Revive();

  /// After a landing, once the car has stopped: Complete 3 s later (scheduled once).
  void CheckComplete();
  /// Counts the countdown down while playing; at 0 it logs the time-out and opens the revive offer.
  void UpdateCounterTime();

  /// The jump level being played.
  static std::int32_t Level();

 private:
  /// The distance from the end volume and the air time, while jumping.
  void MeasureJump();
  void GameOverLater();

  bool completeScheduled_ = false;
};

}  // namespace Base::Brimwood
