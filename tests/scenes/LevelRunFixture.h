// A level played on a shipped level file the way `stuntline --level` plays it: the game started through the
// splash on the returning player's path, every scene registered with the autopilot in the level scenes,
// then the level opened from the menu through its mode scene, with a LevelRun watching the run.
#pragma once

#include <optional>
#include <string>

#include "core/GameStateManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "engine/vehicle/CarController.h"
#include "frontend/ShowLocallizationFirstTime.h"
#include "gameplay/ramp/RampGameManager.h"
#include "scenes/LevelAutopilot.h"
#include "scenes/modes/LevelRun.h"
#include "tests/scenes/GameStartFixture.h"

namespace scenes {

class LevelRunFixture : public GameStartFixture {
 protected:
  using GameState = Base::GameState;

  LevelRunFixture() : GameStartFixture(Driver::Autopilot) { input_.emplace(engine()); }
  void SetUp() override {
    // Not the very first start, whose language panel would open over the level.
    engine::Prefs::SetInt(std::string(Base::Brimwood::ShowLocallizationFirstTime::kKey), 1);
    // A second's ad time-out keeps the splash's waits short; the level is what these cases play.
    RemoteAdTimeOut(1);
    StartToMain();
  }
  void TearDown() override {
    input_.reset();
    GameStartFixture::TearDown();
  }

  /// Opens `level` and steps until the autopilot drives its car (false when it never does).
  bool Open(const std::string& level) {
    run = LevelRun::Open(level, false);
    if (!run) return false;
    return RunUntil([this] { return Driving() != nullptr; }, 60 * 30);
  }
  /// Steps until the run has a result, or `seconds` have passed; answers the result.
  std::optional<GameState> Finish(double seconds = 300) {
    RunUntil([this] { return run && run->result(); }, static_cast<int>(seconds * 60));
    return run ? run->result() : std::nullopt;
  }

  /// The car the autopilot drives, once it has got into one.
  engine::CarController* Driving() const {
    const auto* pilot = engine::World::Current().FindObjectOfType<LevelAutopilot>();
    return pilot && pilot->phase() == LevelAutopilot::Phase::Driving ? pilot->car() : nullptr;
  }
  static Base::Brimwood::RampGameManager* Session() { return Base::Brimwood::RampGameManager::Current(); }
  static Base::Brimwood::UserDataManager& Progress() { return *Base::Brimwood::UserDataManager::Instance(); }
  static Base::Brimwood::GameDataManager& Catalogue() { return *Base::Brimwood::GameDataManager::Instance(); }
  static Base::Brimwood::LevelData& RampLevel(int season, int level) {
    return Catalogue()
        .rampDatas.rampDatas.at(static_cast<std::size_t>(season))
        .levelDatas.at(static_cast<std::size_t>(level));
  }

  engine::Ref<LevelRun> run;

 private:
  std::optional<engine::InputSystem> input_;
};

}  // namespace scenes
