// The controller of one level session inside a mode scene: the live controller, the mode and level being
// played, the free respawns and what happens when the car leaves the track, the repair offer, the
// completion counter with the mode unlocks and reward cars it drives, pausing and the way back to the
// menu. The modes derive from it and call its state reaction first from their own.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameState.h"
#include "data/catalogue/LevelData.h"
#include "data/catalogue/ModeData.h"
#include "data/catalogue/SubMissionGameData.h"
#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "services/FirebaseManager.h"

namespace engine {
class CarController;
}

namespace Base::Brimwood {

class GameManager : public engine::Behaviour {
 public:
  /// The live controller (the first created; the disabled one takes it down with its scene).
  static inline engine::Ref<GameManager> Instance;

  /// Free respawns left.
  std::int32_t amountRespawn = 0;
  /// Run after every respawn.
  engine::Event<> OnRespawn;
  /// True from the moment the car is reported out of the level until it has been put back.
  bool isReSpawn = false;
  /// None until the level scene has loaded, then the mode that started the session.
  ModeData::ModeType currentMode = ModeData::ModeType::None;
  /// The level being played; set by the ramp mode only.
  std::optional<LevelData> currentLevelData;
  /// Seconds counted by the mode (driving time from the start line in the ramp mode).
  float currentPlayTime = 0;
  /// Reported to analytics with the per-level events; `carName` is the car the player took.
  std::string charName;
  std::string carName;

  std::int32_t AmountRespawn() const { return amountRespawn; }
  bool IsReSpawn() const { return isReSpawn; }
  void IsReSpawn(bool value) { isReSpawn = value; }
  ModeData::ModeType CurrentMode() const { return currentMode; }
  void CurrentMode(ModeData::ModeType mode) { currentMode = mode; }
  const std::optional<LevelData>& CurrentLevelData() const { return currentLevelData; }
  float CurrentPlayTime() const { return currentPlayTime; }
  const std::string& CharName() const { return charName; }
  void CharName(std::string name) { charName = std::move(name); }
  const std::string& CarName() const { return carName; }
  void CarName(std::string name) { carName = std::move(name); }

  /// The creation handler: 5 free respawns, subscribed to the global state, Instance when none is live.
  void Awake() override;
  /// Its scene is going: takes down the controller held in Instance so the next scene's one takes over.
  void OnDisable() override;
  void OnDestroy() override;
  /// Remembers where the player's car stood when the player took it, for a fall before any save point,
  /// and its name as `carName`.
  void Update() override;

  /// The base reaction: Pause stops time and Play restarts it; WaitComplete counts a completion; Complete
  /// runs the mode unlock countdown, then the reward car check. Every mode calls it first.
  virtual void OnGameStateChanged(GameState current, GameState last, const std::any& data);
  /// Puts the car back at the last save point (the car's spawn place before any), spending one free
  /// respawn; nothing when none is left.
  virtual void RespawnCar();
  /// Stores the level's result; nothing here.
  virtual void UpdateUserData() {}
  /// Run when a gameplay event widget closes; nothing here.
  virtual void HideEvent(SubMissionGameData::ESubMissionType /*type*/, float /*value*/) {}

  /// The player's car left the level; the callers only call it in Play with no respawn pending.
  void CarOutLevel();
  /// Adds ADD_RESPAWN free respawns (a granted revive).
  void AddAmountRespawn();
  /// Offers a rewarded video; on success repairs the car and clears the repair indicator.
  void RepairCar();
  static void PauseGame();
  static void ResumeGame();
  /// Adds one to the saved completion counter "RateCount".
  static void CountComplete();
  /// True at exactly 3 or 5 completions.
  static bool IsCanShowUnLockModePopup();
  /// Leaves the level for the menu behind the loading overlay.
  static void ReturnToSelectModeScreen();

  /// The "level" parameter of the per-level analytics events: the ramp season and its current level
  /// ("0_3").
  virtual std::string LevelLabel() const;
  /// Whether the events named after the level ("level_died__0_3") are sent too: season 0, levels 0 to 9.
  virtual bool IsEarlyLevel() const;

  /// Logs `allEvent` with the level label and, for an early level, `levelEvent` + "_" + the label with
  /// `extra` after the car and character names (the session's own events and the revive offer's failure).
  void LogLevelEvent(std::string_view allEvent, std::string_view levelEvent,
                     const std::pair<std::string, FirebaseManager::Value>& extra) const;

 private:
  /// On Complete: Free City and then Special City, while locked, come one completion nearer.
  static void CountDownModeUnlocks();
  /// On Complete: the completion counts 1, 2 and 7 grant the reward cars 1, 2 and 3.
  static void UnlockRewardCar();
  /// Where the car goes back to: the current save point, or where it stood when the player took it.
  std::optional<std::pair<engine::Vector3, engine::Quaternion>> RespawnPose() const;

  engine::Ref<engine::CarController> spawnCar_;
  engine::Vector3 spawnPosition_;
  engine::Quaternion spawnRotation_;

  engine::ScopedConnection stateSubscription_;
};

}  // namespace Base::Brimwood
