/*
 * Runs the part of a bonus screen that its variants share: showing the reward, delaying some
 * buttons and paying a multiple after a rewarded video. Init sets the total, binds the buttons and
 * schedules the reveal; ListenerX3 pays once the ad succeeds; OnDisable unbinds and resets through
 * Clear. totalReward and multiplied_ carry the state between these steps, while Multiplier,
 * DelayedButtons, BindButtons and OnMultiplied supply what differs.
 */
#include "frontend/UIBonusBase.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/GameStateManager.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frontend/ResultRewards.h"
#include "frontend/UIInstance.h"
#include "gameplay/session/GameManager.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {
namespace {

constexpr float kButtonsDelay = 1.5f;

void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void UIBonusBase::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::None) return;
  Ads::AdsManager::ShowMrec(Ads::BannerPos::LeftCenter, {24, 0}, false);
  // Hidden until the delayed call set up in Init shows them again.
  for (engine::ui::Button* button : DelayedButtons())
    if (button != nullptr) button->gameObject().SetActive(false);
}

void UIBonusBase::OnDisable() {
  buttons_.clear();
  Clear();
}

void UIBonusBase::Init(std::int32_t total) {
  totalReward = total;
  multiplied_ = false;
  if (priviousTxt) priviousTxt->SetText(std::to_string(total));
  if (multipliedTxt) multipliedTxt->SetText(std::to_string(total * Multiplier()));
  // Old handlers are dropped first; otherwise a second Init would make one press run its action
  // twice.
  buttons_.clear();
  Bind(btnX3, &UIBonusBase::ListenerX3);
  BindButtons();
  // A reveal left from an earlier Init would show the buttons before the new delay of 1.5 s is
  // over.
  reveal_.Kill();
  engine::Ref<UIBonusBase> self(*this);
  reveal_ = engine::DelayedCall(kButtonsDelay, [self] {
              if (!self) return;
              for (engine::ui::Button* button : self->DelayedButtons())
                if (button != nullptr) button->gameObject().SetActive(true);
            }).SetTarget(engine::Ref<engine::Object>(*this));
}

void UIBonusBase::Bind(const engine::Ref<engine::ui::Button>& button, void (UIBonusBase::*action)()) {
  if (button) buttons_.emplace_back(button->onClick.Add([this, action] { (this->*action)(); }));
}

void UIBonusBase::Show() {
  if (UIAnim) UIAnim->Show();
}

void UIBonusBase::Hide() {
  Ads::AdsManager::HideMrec(false);
  if (UIAnim) UIAnim->Hide();
}

void UIBonusBase::ListenerX3() {
  LogBonusClick(FirebaseEvent::X3_COINS_VALUE);
  engine::Ref<UIBonusBase> self(*this);
  Ads::AdsManager::ShowVideoReward(
      [self](Ads::AdEvent event, Ads::AdType) {
        // The ad may end after the panel is gone or disabled. Clear sets totalReward to 0, so a
        // callback arriving then pays nothing, and multiplied_ stops a second video from paying
        // again for the same Init.
        if (event != Ads::AdEvent::ShowSuccess || !self || self->multiplied_ || self->totalReward <= 0)
          return;
        self->multiplied_ = true;
        // The single reward was paid by the result screen: the video pays the rest of the multiple.
        const std::int32_t granted = self->totalReward * (self->Multiplier() - 1);
        PayCoins(granted);
        LogEarnCoins(granted, FirebaseEvent::CURRENCY_POSITION_X3_VALUE);
        // Raised only after the payment, which is worked out from the single reward: 100 with a
        // multiplier of 3 pays 200, then the total becomes 300.
        self->totalReward *= self->Multiplier();
        SetShown(self->previousRewardGO.get(), false);
        SetShown(self->indicator.get(), false);
        SetShown(self->bottom.get(), false);
        self->OnMultiplied();
      },
      "VideoDoubleCoins", "default");
}

bool UIBonusBase::ShowUnlockModeInstead() {
  UIInstance* registry = UIInstance::instance.get();
  // False leaves the caller to carry on with its own exit; true means the popup has taken over and
  // its callback leads to mode selection.
  if (!GameManager::IsCanShowUnLockModePopup() || registry == nullptr) return false;
  Ads::AdsManager::HideMrec(false);
  engine::Ref<UIBonusBase> self(*this);
  registry->ShowRewardUnlockModePopup([self] {
    if (self) self->ReturnToSelectModeScreen();
  });
  return true;
}

void UIBonusBase::ReturnToSelectModeScreen() {
  Hide();
  // Recorded before the return begins, so the choice is already in place when the menu comes up.
  if (UIInstance* registry = UIInstance::instance.get())
    registry->menuReturn = UIInstance::MenuReturn::SelectMode;
  GameManager::ReturnToSelectModeScreen();
}

void UIBonusBase::Clear() {
  reveal_.Kill();
  totalReward = 0;
  multiplied_ = false;
  // Brings back what a successful video hid, since Init doesn't show these objects itself.
  SetShown(previousRewardGO.get(), true);
  SetShown(indicator.get(), true);
  SetShown(bottom.get(), true);
  if (priviousTxt) priviousTxt->SetText("");
  if (multipliedTxt) multipliedTxt->SetText("");
}

}  // namespace Base::Brimwood
