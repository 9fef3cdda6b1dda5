// The persistent registry of screens: a reference to every menu screen (set by the menu scene each time
// it loads) and to every in-level popup (built once with the registry), the screens it opens for the
// game state of the current mode, the popup chain after a completed level, and the menu screens a return
// from a level comes back to.
#pragma once

#include <any>
#include <functional>

#include "core/GameState.h"
#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Base::Brimwood {

class LevelSelectionController;
class PanelUnlockGuide;
class UILevelMissionController;
class UILevelDetailController;
class UIModeJumpController;
class UIModeRampController;
class UIRewardUnlockCarController;
class UIRewardUnlockModeController;
class UIBonusReward;
class UIBonusJumpMode;
class UIReviveController;
class UIReviveJumpModeController;

class UIInstance : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static inline engine::Ref<UIInstance> instance;

  // Menu screens, of the "MainMenu" scene.
  engine::Ref<UIAnim> MainMenuUI;
  engine::Ref<UIAnim> UISelectMode;
  engine::Ref<UIModeRampController> UIModeRamp;
  engine::Ref<UILevelDetailController> UILevelDetail;
  engine::Ref<UIModeJumpController> UIModeJump;
  /// The plain numbered level list behind "Levels".
  engine::Ref<LevelSelectionController> UILevelSelection;
  /// The guide a locked season card opens and the mission text the level detail opens.
  engine::Ref<PanelUnlockGuide> UIUnlockGuide;
  engine::Ref<UILevelMissionController> UILevelMission;
  // In-level popups, under the registry.
  engine::Ref<UIRewardUnlockModeController> uiRewardUnlockMode;
  engine::Ref<UIRewardUnlockCarController> uiRewardUnlockCar;
  // Result, revive, pause, rating, settings and offer screens, built with the registry.
  engine::Ref<UIAnim> UIRate;
  engine::Ref<UIAnim> UILevelCompleteRampMode;
  engine::Ref<UIAnim> uiPauseRamp;
  engine::Ref<UIAnim> UILevelCompleteJumpMode;
  engine::Ref<UIAnim> UILevelOverJumpMode;
  engine::Ref<UIAnim> uiPauseJump;
  engine::Ref<UIAnim> UIWaitSPCity;
  engine::Ref<UIAnim> uiPauseSPCity;
  engine::Ref<UIAnim> UIRemoveAds;
  engine::Ref<UIAnim> UIX2Coins;
  engine::Ref<UIAnim> UIX3Coins;
  engine::Ref<::Base::Brimwood::UIBonusReward> UIBonusReward;
  engine::Ref<::Base::Brimwood::UIBonusJumpMode> UIBonusJumpMode;
  engine::Ref<UIReviveController> uiReviveRamp;
  engine::Ref<UIReviveJumpModeController> uiReviveJump;
  /// The plain level list's fail screen, opened instead of a revive offer (that list offers none).
  engine::Ref<UIAnim> uiLevelFail;
  /// The settings panel and the language popup, opened from the pause popups and the settings.
  engine::Ref<UIAnim> uiSetting;
  engine::Ref<UIAnim> uiSelectLanguage;

  /// What the menu opens on: the home screen alone at first start, the mode selection after a return, the
  /// season's level selection after a ramp level was completed without its result screen.
  enum class MenuReturn { Home, SelectMode, LevelSelection };
  MenuReturn menuReturn = MenuReturn::Home;

  /// The first registry persists; a later one destroys its object.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data);
  /// Opens the menu screens `menuReturn` names, then forgets it; run when the menu scene starts.
  void OpenMenu();

  void ShowPause();
  void ShowCompletePopup(Action onDone = {});
  void ShowRewardUnlockModePopup(Action onHideComplete);
  /// The car given for the completed-level count ("RateCount" 1, 2, 7: the catalogue's Level car with reward
  /// 1, 2, 3); without that car or the popup runs `onHideComplete` at once.
  void ShowRewardUnlockCarPopup(Action onHideComplete);
  void ShowRatePopup(Action onHideComplete);
  /// The offer that ends a Special City period, picked by the city's gameplay screen.
  static void ShowRewardPopupSpecialCityMode();

 private:
  void ShowBanner();
  void CompleteRamp();
  void CompleteJump();
  void CompleteSpecialCity();
  void ShowLevelOverJump();
  void ShowReviveRamp();
  void ShowReviveJump();
  void ShowLevelFail();
  void ShowWaitSpecialCity();
  engine::Routine OpenMenuScreens(MenuReturn where);
  /// Leaves the level for the menu, which opens on `where`.
  void ReturnToMenu(MenuReturn where);

  engine::ScopedConnection state_;
};

}  // namespace Base::Brimwood
