/*
 * Shows the settings panel's buttons according to the ads state and leads Back to the pause popup.
 * The purchase button is set on enabling, and again a moment after a purchase or restore succeeds.
 */
#include "frontend/UISettingControler.h"

#include "ads/AdsManager.h"
#include "core/GameStateManager.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frontend/UIInstance.h"

namespace Base::Brimwood {
namespace {

constexpr float kButtonsDelay = 0.2f;

}  // namespace

void UISettingControler::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::None) return;
  Ads::AdsManager::ShowMrec(Ads::BannerPos::LeftCenter, {24, 0}, false);
  if (backBtn) back_ = backBtn->onClick.Add([this] { ListenerBack(); });
  ShowButtons();
}

void UISettingControler::OnDisable() {
  // This also runs after an enable in None, which showed no ad and bound nothing.
  Ads::AdsManager::HideMrec(false);
  back_.Disconnect();
}

void UISettingControler::ShowButtons() {
  if (iapNoAdsBtn) iapNoAdsBtn->gameObject().SetActive(!Ads::AdsManager::IsNotShowAds());
}

void UISettingControler::ListenerBack() {
  const GameState state = GameStateManager::CurrentState();
  if (state != GameState::Ready && state != GameState::Play && state != GameState::Pause) return;
  if (UIInstance* registry = UIInstance::instance.get()) registry->ShowPause();
}

void UISettingControler::PurchaseNoAdsSuccess() {
  ShowButtonsLater();
}

void UISettingControler::RestoreSuccess() {
  ShowButtonsLater();
}

void UISettingControler::ShowButtonsLater() {
  engine::Ref<UISettingControler> self(*this);
  // The panel may be gone before the delay ends, so the call is tied to this object and self is
  // tested again before use.
  engine::DelayedCall(kButtonsDelay, [self] {
    if (self) self->ShowButtons();
  }).SetTarget(engine::Ref<engine::Object>(*this));
}

}  // namespace Base::Brimwood
