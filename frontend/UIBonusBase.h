// What the two bonus screens share: the earned amount and its multiplied offer, the buttons that appear
// 1.5 s of unscaled time after Init, the rewarded video that multiplies the reward, the mode-unlock popup
// that takes over any button when due, and the medium-rectangle ad beside the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UIBonusBase : public engine::Behaviour {
 public:
  engine::Ref<::Base::UIAnim> UIAnim;
  engine::Ref<engine::ui::Button> btnX3;
  engine::Ref<engine::ui::Button> btnReplay;
  engine::Ref<engine::ui::Button> btnNext;
  engine::Ref<engine::GameObject> previousRewardGO;
  engine::Ref<engine::GameObject> indicator;
  /// The area holding the multiplied offer.
  engine::Ref<engine::GameObject> bottom;
  engine::Ref<engine::ui::Text> priviousTxt;
  /// The multiplied amount (x3 or x5).
  engine::Ref<engine::ui::Text> multipliedTxt;
  std::int32_t totalReward = 0;

  /// In any state but None: the medium rectangle at the left centre, and the delayed buttons hidden.
  void OnEnable() override;
  /// Unbinds every button and Clear().
  void OnDisable() override;

  /// Takes the reward paid by the result screen, writes both amounts, binds the buttons and shows the
  /// delayed ones after 1.5 s of unscaled time.
  void Init(std::int32_t total);
  void Show();
  /// Hides the medium rectangle (banner not shown) and the panel.
  void Hide();
  /// A rewarded video "VideoDoubleCoins"; the click is logged at once, and only a video watched to the end
  /// pays the rest of the multiplied reward (logged then, with the coins it granted), once.
  void ListenerX3();
  /// Hides this screen and returns to the mode selection (the mode-unlock popup's end).
  void ReturnToSelectModeScreen();
  void Clear();

 protected:
  /// 3 on the ramp bonus, 5 on the jump bonus.
  virtual std::int32_t Multiplier() const = 0;
  /// The buttons hidden at enable and shown 1.5 s after Init.
  virtual std::vector<engine::ui::Button*> DelayedButtons() const = 0;
  /// Binds the screen's own buttons besides x3; Init runs it.
  virtual void BindButtons() = 0;
  /// After a paid video, beyond hiding the offer.
  virtual void OnMultiplied() {}
  /// When the mode-unlock popup is due, shows it instead of the button's action and answers true.
  bool ShowUnlockModeInstead();
  void Bind(const engine::Ref<engine::ui::Button>& button, void (UIBonusBase::*action)());
  template <class Screen>
  void Bind(const engine::Ref<engine::ui::Button>& button, void (Screen::*action)()) {
    Bind(button, static_cast<void (UIBonusBase::*)()>(action));
  }

 private:
  std::vector<engine::ScopedConnection> buttons_;
  engine::TweenHandle reveal_;
  /// Whether this Init's video has paid.
  bool multiplied_ = false;
};

}  // namespace Base::Brimwood
