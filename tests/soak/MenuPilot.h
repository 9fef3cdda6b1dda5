// Plays level after level as a player would, through the real screens: each frame it looks at the panels
// up and presses, by hit test, what leads to the level it aims at (the mode, the season card, the level
// button, the detail's Play), leaves the driving to the level's autopilot and presses through what the
// level ends in (the reward popups, the result and bonus screens) back to the menus. The levels it aims at
// cycle through every ramp season's levels, a locked one passed over, then as many Car Jump levels as the
// catalogue has: the Car Jump card starts the player's current one, and the result's Next goes on through
// the bonus screen into the next while the cycle still aims at jump levels, Home after the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameReport.h"
#include "app/WidgetPress.h"
#include "core/GameState.h"
#include "core/GameStateManager.h"
#include "core/UIAnim.h"
#include "core/UILoading.h"
#include "data/catalogue/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "frontend/LevelRampBtnController.h"
#include "frontend/SeasonCards.h"
#include "frontend/UIInstance.h"
#include "frontend/UIModeRampController.h"

namespace soak {

struct LevelTarget {
  enum class Mode { Ramp, Jump };
  Mode mode = Mode::Ramp;
  std::int32_t season = 0;
  std::int32_t level = 0;

  /// "SS<season>_LV<level>", or which of the cycle's jump levels.
  std::string describe() const {
    return mode == Mode::Jump ? "Car Jump level " + std::to_string(level + 1) + " of the cycle"
                              : "SS" + std::to_string(season) + "_LV" + std::to_string(level);
  }
};

/// Every ramp season's levels in order, then one target for each Car Jump level, as the catalogue lists them.
inline std::vector<LevelTarget> CatalogueCycle() {
  using Base::Brimwood::GameDataManager;
  std::vector<LevelTarget> cycle;
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (catalogue == nullptr) return cycle;
  for (const auto& season : catalogue->GetRampData().rampDatas)
    for (std::size_t l = 0; l < season.levelDatas.size(); ++l)
      cycle.push_back({LevelTarget::Mode::Ramp, season.seasonID, static_cast<std::int32_t>(l)});
  for (std::size_t l = 0; l < catalogue->GetJumpModeData().levelDatas.size(); ++l)
    cycle.push_back({LevelTarget::Mode::Jump, 0, static_cast<std::int32_t>(l)});
  return cycle;
}

/// Whether `scene` is a level (not the splash, the menu or a mode scene under a level).
inline bool IsLevelScene(std::string_view scene) {
  return scene.starts_with("SS") || scene.starts_with("JUMP_LV") || scene.starts_with("LV_") ||
         scene == "SpecialCityLevel";
}

class MenuPilot {
 public:
  /// Frames to let a press take effect before the next one.
  static constexpr int kFramesBetweenPresses = 20;
  /// Game time outside a level's play with nothing pressed before the pilot calls the game stuck.
  static constexpr int kStuckFrames = 90 * 60;

  /// Once a frame: presses what the panels up now lead to. Answers why it cannot go on (a press refused,
  /// nothing to press for too long, no level open in a whole cycle), or nothing.
  std::optional<std::string> Act() {
    if (cycle_.empty()) cycle_ = CatalogueCycle();
    const std::string active = engine::SceneManager::Get().GetActiveScene().name();
    // The autopilot drives; only the screens the level ends in need presses.
    if (IsLevelScene(active) && Base::GameStateManager::CurrentState() == Base::GameState::Play) {
      idleFrames_ = 0;
      return std::nullopt;
    }
    if (++idleFrames_ > kStuckFrames)
      return "nothing pressed for " + std::to_string(kStuckFrames / 60) + " s: " + app::GameReport().dump();
    if (--wait_ > 0) return std::nullopt;
    if (Busy()) return std::nullopt;
    const Panels panels = ShownPanels();
    for (const Answer& answer : kAnswers) {
      if (!panels.Has(answer.panel)) continue;
      if (answer.outcome != nullptr && outcome_.empty()) outcome_ = answer.outcome;
      const std::string path = std::string(answer.panel) + "/" + ButtonFor(answer);
      // Some buttons come a while after their panel (the bonus screens' Next and Missout).
      const engine::GameObject* button = app::FindInScene(path);
      if (button == nullptr || !button->activeInHierarchy()) return std::nullopt;
      return Press(path);
    }
    if (IsLevelScene(active) || cycle_.empty()) return std::nullopt;
    if (panels.Has("LevelDetail")) return Press("LevelDetail/Panel/BtnPlay");
    if (panels.Has("ModeRamp")) return OnRampSelection();
    if (panels.Has("SelectMode"))
      return Press(target().mode == LevelTarget::Mode::Jump ? "SelectMode/Modes/ModeCarJump"
                                                            : "SelectMode/Modes/ModeDodiDere");
    if (panels.Has("MainMenu")) return Press("MainMenu/Buttons/BtnPlay");
    return std::nullopt;
  }

  /// The level the pilot aims at (the first ramp level until the catalogue is loaded).
  LevelTarget target() const { return cycle_.empty() ? LevelTarget{} : cycle_[next_ % cycle_.size()]; }
  /// Aims at the level after the current target, after a level was played.
  void Advance() {
    ++next_;
    passedOver_ = 0;
  }
  /// What the level just played came to ("completed", "failed"; empty when no result was seen), forgotten
  /// for the next.
  std::string TakeOutcome() { return std::exchange(outcome_, {}); }
  /// Targets passed over because they were locked.
  int passedOverTotal() const { return passedOverTotal_; }

 private:
  struct Panels {
    std::vector<std::string> names;
    bool Has(std::string_view name) const {
      for (const std::string& n : names)
        if (n == name) return true;
      return false;
    }
  };

  /// The names of the panels fully shown.
  static Panels ShownPanels() {
    Panels shown;
    for (const Base::UIAnim* panel : engine::World::Current().FindObjectsOfType<Base::UIAnim>())
      if (panel->status() == Base::UIAnimStatus::IsShow) shown.names.push_back(panel->gameObject().name());
    return shown;
  }
  /// Whether a panel is moving or the loading overlay is up.
  static bool Busy() {
    for (const Base::UIAnim* panel : engine::World::Current().FindObjectsOfType<Base::UIAnim>())
      if (panel->isAnimation()) return true;
    const Base::UILoading* overlay = Base::UILoading::instance.get();
    return overlay != nullptr && overlay->anim && overlay->anim->status() != Base::UIAnimStatus::IsHide;
  }

  std::optional<std::string> Press(std::string_view path) { return Pressed(app::PressWidget(path)); }
  std::optional<std::string> Press(engine::GameObject& widget) { return Pressed(app::PressWidget(widget)); }
  std::optional<std::string> Pressed(const std::string& refused) {
    wait_ = kFramesBetweenPresses;
    idleFrames_ = 0;
    if (refused.empty()) return std::nullopt;
    return "a press was refused: " + refused + "; " + app::GameReport().dump();
  }

  /// The target is locked: aims at the next one, back to the selection of its mode.
  std::optional<std::string> PassOver() {
    ++next_;
    ++passedOverTotal_;
    if (++passedOver_ > static_cast<int>(cycle_.size())) return "no level of the cycle is open";
    wait_ = 1;
    return std::nullopt;
  }

  std::optional<std::string> OnRampSelection() {
    using namespace Base::Brimwood;
    const LevelTarget goal = target();
    if (goal.mode != LevelTarget::Mode::Ramp) return Press("ModeRamp/BtnBack");
    const UIModeRampController* screen =
        UIInstance::instance ? UIInstance::instance->UIModeRamp.get() : nullptr;
    if (screen == nullptr) return std::nullopt;
    if (!SeasonCards::IsOpen(goal.season)) return PassOver();
    if (screen->currentSelectedSeason != goal.season) {
      const SeasonCards* cards = engine::World::Current().FindObjectOfType<SeasonCards>();
      if (cards == nullptr || goal.season >= static_cast<std::int32_t>(cards->cards.size()))
        return std::nullopt;
      return Press(cards->cards[goal.season]->btn->gameObject());
    }
    const GameDataManager* catalogue = GameDataManager::Instance();
    // The buttons appear one every 0.1 s once the panel is up.
    if (catalogue == nullptr ||
        screen->levelBtns.size() != catalogue->GetRampSeasonLevels(goal.season).size())
      return std::nullopt;
    for (const auto& button : screen->levelBtns)
      if (button && button->seasonID == goal.season && button->levelID == goal.level)
        return OnLevelButton(*button);
    return PassOver();
  }

  std::optional<std::string> OnLevelButton(Base::Brimwood::LevelTileButton& button) {
    if (button.levelState != Base::Brimwood::LevelState::Unlocked || !button.btn) return PassOver();
    return Press(button.btn->gameObject());
  }

  /// Panels a level's end or the menus may put up, each with the button that moves on, in the order
  /// they are answered (a popup before the screen under it), and what a level that ends in it came to.
  struct Answer {
    const char* panel;
    const char* button;
    const char* outcome;
  };
  static constexpr Answer kAnswers[] = {
      {"SelectLanguage", "Panel/BtnClose", nullptr},
      {"DailyReward", "Panel/BtnClaim", nullptr},
      {"RewardUnlockCar", "Panel/BtnOk", nullptr},
      {"RewardUnlockMode", "Panel/BtnOk", nullptr},
      {"Rate", "Panel/BtnClose", nullptr},
      {"ExtraBonus", "Panel/BtnNo", nullptr},
      {"BuyNoAds", "Panel/BtnNo", nullptr},
      {"UnlockGuide", "Panel/BtnClose", nullptr},
      {"ReviveRamp", "Panel/BtnHome", "failed"},
      {"ReviveJump", "Panel/BtnSkip", "failed"},
      {"LevelFail", "Panel/BtnHome", "failed"},
      {"JumpFail", "Panel/BtnHome", "failed"},
      {"LevelComplete", "Panel/BtnNext", "completed"},
      {"BonusReward", "Panel/BtnNext", nullptr},
      {"JumpSuccess", "Panel/BtnNext", "completed"},
      {"BonusJump", "Panel/BtnMissout", nullptr},
  };

  /// The jump result goes home unless the cycle's next target is a jump level too.
  const char* ButtonFor(const Answer& answer) const {
    if (std::string_view(answer.panel) != "JumpSuccess" || cycle_.empty()) return answer.button;
    return cycle_[(next_ + 1) % cycle_.size()].mode == LevelTarget::Mode::Jump ? answer.button
                                                                               : "Panel/BtnHome";
  }

  std::vector<LevelTarget> cycle_;
  std::size_t next_ = 0;
  int passedOver_ = 0;
  int passedOverTotal_ = 0;
  int wait_ = 0;
  int idleFrames_ = 0;
  std::string outcome_;
};

}  // namespace soak
