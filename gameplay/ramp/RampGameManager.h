// The ramp mode's session: the main mission runs from the start line to the finish line, where stars and
// coins are computed and stored; three seconds later the level completes. Also plays the plain level list
// ("GamePlay", LV_<n>), which reads the global current level and stores no season result.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "data/catalogue/MainMissionGameData.h"
#include "data/catalogue/SubMissionGameData.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

class MissionProgressController;
class SubMissionsProgressController;

class RampGameManager : public GameManager {
 public:
  /// Set by scene assembly for the plain level list: the level is the global current level.
  bool plainLevelList = false;

  /// True between the start line and the finish line; play time, missions and events count only then.
  bool isMainMissionStarted = false;
  /// Registered by the main mission's progress panel when it is enabled.
  engine::Ref<MissionProgressController> mainMissionProgressController;
  /// Registered by the sub mission component when it starts.
  engine::Ref<SubMissionsProgressController> subMissionsProgressController;
  std::int32_t starMainMission = 0;
  std::int32_t starSubMission = 0;
  /// Coins earned by the missions; the result screen pays them.
  std::int32_t levelReward = 0;

  /// The live controller when it is a ramp session, else nullptr.
  static RampGameManager* Current();

  bool IsMainMissionStarted() const { return isMainMissionStarted; }
  void IsMainMissionStarted(bool value) { isMainMissionStarted = value; }
  std::int32_t StarMainMission() const { return starMainMission; }
  std::int32_t StarSubMission() const { return starSubMission; }
  std::int32_t LevelReward() const { return levelReward; }

  /// Session start: reads the level being played and logs "level_start_all".
  void Awake() override;
  /// Counts play time while the main mission runs.
  void Update() override;

  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;
  /// Stores the level's result (not for the plain level list, which keeps no per-level results).
  void UpdateUserData() override;
  std::string LevelLabel() const override;
  bool IsEarlyLevel() const override;

  /// Forwarded to the main progress panel while the main mission runs.
  void UpdateMainMissionProgress(MainMissionGameData::EMainMissionType missionType, float value);
  /// Accumulated and shown as an event widget while the main mission runs.
  void UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType missionType, float value);
  /// Main mission stars and coins, then the met sub missions, then UpdateUserData.
  void CalculateReward();
  /// Requests WaitComplete.
  void End();
  /// The level being played (the season's current level, or the global one for the plain list).
  const LevelData* GetLevelData() const;

  /// The main-mission stars `progress` earns against the mission's thresholds: 3 within the first, one
  /// fewer for each later one, none past the last.
  static std::int32_t MainMissionStars(const MainMissionGameData& mission, float progress);
  /// Whether a sub mission's accumulated `value` meets its target (a race time is a limit: lower is better).
  static bool SubMissionMet(const SubMissionGameData& mission, float value);
  /// The main-mission stars the run is on track for now, by the same rule; the stored result is untouched.
  std::int32_t OnTrackMainMissionStars() const;

  /// The season being played and its current level (the plain list: season 0 and the global level).
  std::int32_t Season() const;
  std::int32_t Level() const;

 private:
  /// Whether the sub mission's accumulated value meets its target.
  bool IsSubMissionMet(const SubMissionGameData& mission) const;
  void CompleteLevel();
};

}  // namespace Base::Brimwood
