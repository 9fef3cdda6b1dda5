// A ramp level played on a shipped level file the way `stuntline --level` plays it: the game's
// long-lived managers over the service stand-ins, every scene registered with the autopilot in the
// level scenes, the level opened through its mode scene, and a LevelRun watching the run.
#pragma once

#include <optional>
#include <string>

#include "core/GameStateManager.h"
#include "core/MainThreadDispatcher.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "scenes/LevelAutopilot.h"
#include "scenes/SceneRegistry.h"
#include "scenes/modes/GameServices.h"
#include "scenes/modes/LevelRun.h"
#include "tests/ads/AdsFixture.h"

namespace scenes {

class LevelRunFixture : public Base::Ads::AdsFixture {
 protected:
  using GameState = Base::GameState;

  LevelRunFixture() {
    input_.emplace(engine());
    // The ads fixture's dispatcher claims its instance before it is told to persist.
    engine::DontDestroyOnLoad(Base::MainThreadDispatcher::instance->gameObject());
    BuildGameServices();
    RegisterScenes(engine::SceneManager::Get(), Driver::Autopilot);
  }
  ~LevelRunFixture() override { Base::Brimwood::UserDataManager::loadScene = nullptr; }
  void TearDown() override {
    input_.reset();
    AdsFixture::TearDown();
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
