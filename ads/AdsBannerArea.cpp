/*
 * Listens to BannerArea::OnArea and moves the rectangle's anchors by the fraction it hears. Awake
 * saves the built anchors before subscribing, and SetArea works from those saved values each time,
 * so repeated updates do not add up.
 */
#include "ads/AdsBannerArea.h"

#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

namespace Base::Ads {

void AdsBannerArea::Awake() {
  if (!rectTransform) {
    if (auto* own = dynamic_cast<engine::ui::RectTransform*>(&transform())) rectTransform = *own;
  }
  if (engine::ui::RectTransform* rect = rectTransform.get()) {
    anchorMin = rect->anchorMin();
    anchorMax = rect->anchorMax();
  }
  area_ = BannerArea::OnArea.Add([this](float fraction, BannerPos position) { SetArea(fraction, position); });
}

void AdsBannerArea::OnEnable() {
  if (AdsManager::IsInit && AdsManager::instance)
    AdsManager::instance->StartCoroutine(AdsManager::UpdateBannerArea());
}

void AdsBannerArea::OnDestroy() {
  // Drops the subscription, so that later updates no longer call SetArea on this object.
  area_ = {};
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
  const AdsSettings* settings = AdsSettings::Instance();
  // Missing settings do not stop the update; only an explicit NONE does.
  if (settings != nullptr && settings->useBanner == AdMediation::NONE) return;
  engine::ui::RectTransform* rect = rectTransform.get();
  if (rect == nullptr) {
    engine::Debug::LogError(gameObject().name() + " AdsBannerArea rectTransform NULL");
    return;
  }
  switch (bannerPos) {
    case BannerPos::BottomCenter:
      // With a saved y of 0, two updates of 0.1 leave the edge at 0.1, not 0.2.
      rect->SetAnchorMin({anchorMin.x, anchorMin.y + newAnchor});
      return;
    case BannerPos::TopCenter:
      rect->SetAnchorMax({anchorMax.x, anchorMax.y - newAnchor});
      return;
    default:
      rect->SetAnchorMin(anchorMin);
      rect->SetAnchorMax(anchorMax);
  }
}

}  // namespace Base::Ads
