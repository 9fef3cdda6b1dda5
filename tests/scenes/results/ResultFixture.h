// The game from its "Game" scene, headless, with the autopilot in the level scenes: the persistent registry
// with its result, revive, pause and settings screens, levels opened as the level selection opens them,
// and what the analytics stand-in and the ads manager were told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "frontend/LevelStart.h"
#include "scenes/SceneRegistry.h"
#include "tests/scenes/menu/MenuFixture.h"

namespace scenes::results {

class ResultFixture : public menu::MenuFixture {
 protected:
  using GameState = Base::GameState;

  ResultFixture() {
    input_.emplace(engine());  // the autopilot drives through the inputs
    // Not the very first start, whose language popup would open over the screens under test.
    engine::Prefs::SetInt("FIRST_TIME_LOCALIZATION", 1);
    RegisterScenes(engine::SceneManager::Get(), Driver::Autopilot);
    loads_ = engine::SceneManager::Get().sceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) { sceneLoads.push_back(scene.name()); });
  }

  void TearDown() override {
    input_.reset();
    MenuFixture::TearDown();
  }

  /// The game up on its home screen, then the ads manager watched.
  void Start() {
    StartGame();
    ads_ =
        Base::Ads::AdsManager::OnStateChanged.Add([this](Base::Ads::AdType type, Base::Ads::AdEvent event,
                                                         const std::string& placement, const std::string&) {
          if (type == Base::Ads::AdType::Inter && event == Base::Ads::AdEvent::ShowRequest)
            interstitials.push_back(placement);
        });
  }
  /// Opens `level` (a scene of `modeScene`) as a level list does and runs until it is played.
  bool Play(const std::string& modeScene, const std::string& level, Base::Brimwood::ModeData::ModeType mode) {
    Base::Brimwood::LoadLevel({modeScene, level, mode}, {Registry().MainMenuUI.get()});
    return SettleUntil(
        [&] {
          return engine::SceneManager::Get().GetActiveScene().name() == level && !OverlayUp() &&
                 Base::GameStateManager::CurrentState() == GameState::Play;
        },
        60 * 30);
  }
  bool PlayRampLevel() {
    return Play(std::string(Base::Brimwood::Constant::RAMP_SCENE_GAMEPLAY), "SS0_LV0",
                Base::Brimwood::ModeData::ModeType::DodiDere);
  }

  static Base::Brimwood::UserDataManager& Progress() { return *Base::Brimwood::UserDataManager::Instance(); }
  static int Coins() { return Progress().GetUserCoin(); }
  static bool Active(const engine::Component* screen, std::string_view path) {
    return engine::ui::UiBind::Find<engine::GameObject>(screen->gameObject(), path).activeInHierarchy();
  }
  /// The events named `name` the analytics stand-in received, with their parameters.
  std::vector<nlohmann::ordered_json> Events(std::string_view name) {
    Settle(1);
    std::vector<nlohmann::ordered_json> found;
    for (const sdk::RecordedCall& call : services().recorder().Calls("analytics.LogEvent"))
      if (call.arguments["name"] == name) found.push_back(call.arguments["params"]);
    return found;
  }
  /// Runs until the stand-in networks show no ad, after one has been up.
  bool AdWatched() {
    return SettleUntil([this] { return services().ironSource().showing().has_value(); }) &&
           SettleUntil([this] { return !services().ironSource().showing().has_value(); }, 60 * 60);
  }

  std::vector<std::string> sceneLoads;
  /// Placements of the interstitials asked for.
  std::vector<std::string> interstitials;

 private:
  std::optional<engine::InputSystem> input_;
  engine::ScopedConnection loads_;
  engine::ScopedConnection ads_;
};

}  // namespace scenes::results
