// Watches one run of a level for `stuntline --level`: how it ended (the state it reached: Complete,
// ReviceContinue, GameOver; for the city the state its first period ended in, WaitComplete or Complete),
// what the mode computed (a ramp level's race time, stars and coins; a jump's grade, distance and coins;
// a city period's length and its drift and air-time coins) and reports it as one JSON line. Survives the
// scene loads of the run.
#pragma once

#include <optional>
#include <string>

#include "core/GameState.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {
class GameManager;
}

namespace scenes {

class LevelRun final : public engine::Behaviour {
 public:
  /// A run watching `sceneName`, which opens the level the way the level selection does once the game is in
  /// its menu (the splash and the game scene having made the managers), at once when it is there already;
  /// nullptr (logged) for a name that is no level. A load that fails ends the run a few frames later, in
  /// the menu.
  static LevelRun* Open(const std::string& sceneName, bool quitOnResult);

  /// The level's scene name, for the report.
  std::string level;
  /// Ends the game once the run has a result (headless runs).
  bool quitOnResult = false;

  /// The first state that ended the run (a revive goes on from ReviceContinue); none while it goes on.
  /// The counts below go on counting after it.
  const std::optional<Base::GameState>& result() const { return result_; }
  /// The level has been asked for: the game had reached its menu.
  bool started() const { return started_; }
  /// The level could not be opened.
  bool loadFailed() const { return loadFailed_; }
  int falls() const { return falls_; }
  int respawnsUsed() const { return respawns_; }
  /// Coins taken while the level is played (its pick-ups, the city's events); not what a result screen pays.
  int pickedCoins() const { return pickedCoins_; }

  /// Seconds the city's first period was played (in Play), until it ended.
  double periodSeconds() const { return periodSeconds_; }

  /// Ramp: {"level", "result", "race_time", "stars", "coins", "respawns_used", "falls", "frames",
  /// "sim_seconds", "wall_seconds"}; jump: {"level", "result", "finish_type", "distance", "coins",
  /// "frames", "sim_seconds", "wall_seconds"}; city: {"level", "result", "period_seconds",
  /// "drift_coins", "air_coins", "coins", "frames", "sim_seconds", "wall_seconds"}. A run with no result
  /// reads "Timeout", or with `stoppedEarly` the state it was in.
  std::string Report(int frames, double simSeconds, double wallSeconds, bool stoppedEarly) const;
  /// The report with what the missions measured ("main_progress", "sub_missions" by kind), written
  /// atomically to `path`; false (logged) when it could not be written.
  bool WriteReport(const std::string& path, int frames, double simSeconds, double wallSeconds,
                   bool stoppedEarly) const;

  void Awake() override;
  void Update() override;

 private:
  void OpenLevel();
  void Watch(Base::Brimwood::GameManager& session);
  void LoadFailed();
  bool EndsTheRun(Base::GameState state) const;

  std::optional<Base::GameState> result_;
  bool started_ = false;
  bool loadFailed_ = false;
  /// Frames left before a failed run ends, so the menu it went back to is in place.
  int framesToQuit_ = -1;
  int falls_ = 0;
  int respawns_ = 0;
  int pickedCoins_ = 0;
  double periodSeconds_ = 0;
  bool wasRespawning_ = false;
  engine::Ref<Base::Brimwood::GameManager> session_;
  engine::ScopedConnection states_;
  engine::ScopedConnection coins_;
  engine::ScopedConnection respawned_;
};

}  // namespace scenes
