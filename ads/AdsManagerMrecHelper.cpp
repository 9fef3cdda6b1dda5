/*
 * Ties a panel's animation status to the medium rectangle. The subscription is held only between
 * OnEnable and OnDisable, so a disabled panel no longer hides the rectangle.
 */
#include "ads/AdsManagerMrecHelper.h"

#include "ads/AdsManager.h"

namespace Base::Ads {

void AdsManagerMrecHelper::TakeAnim() {
  if (auto* own = GetComponent<UIAnim>()) uiAnim = *own;
}

void AdsManagerMrecHelper::Awake() {
  TakeAnim();
}

void AdsManagerMrecHelper::OnEnable() {
  // Retried here for an animation that Awake did not find.
  if (!uiAnim) TakeAnim();
  UIAnim* anim = uiAnim.get();
  if (anim == nullptr) return;
  status_ = anim->OnAnimStatusChanged.Add([this](UIAnimStatus status) {
    if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) HideMRec();
  });
}

void AdsManagerMrecHelper::OnDisable() {
  status_ = {};
}

void AdsManagerMrecHelper::HideMRec() {
  AdsManager::HideMrec(false);
}

}  // namespace Base::Ads
