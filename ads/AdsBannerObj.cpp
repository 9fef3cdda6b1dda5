#include "ads/AdsBannerObj.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Format.h"

namespace Base::Ads {

void AdsBannerObj::Awake() {
  if (!aspectRatioFitter) {
    if (auto* own = GetComponent<engine::ui::AspectRatioFitter>()) aspectRatioFitter = *own;
  }
  if (!rectTransform) {
    if (auto* own = dynamic_cast<engine::ui::RectTransform*>(&transform())) rectTransform = *own;
  }
  // Kept while the object is hidden: the update that hides it is the one that shows it again.
  placeholders_ = BannerArea::OnPlaceholders.Add([this](bool shown) { SetActive(shown); });
}

void AdsBannerObj::OnDestroy() {
  placeholders_ = {};
}

void AdsBannerObj::CheckRatio() {
  if (!parent && aspectRatioFitter) {
    if (auto* own = dynamic_cast<engine::ui::RectTransform*>(transform().parent())) parent = *own;
  }
  engine::ui::RectTransform* area = parent.get();
  engine::ui::RectTransform* rect = rectTransform.get();
  if (area == nullptr || rect == nullptr) return;
  const engine::Vector2 size{area->rect().width, area->rect().height};
  const engine::Vector2 change = size - parentSizeDelta;
  if (change.x * change.x + change.y * change.y < 1e-10f) return;
  parentSizeDelta = size;

  // The strip spans the shorter side: the width of a portrait screen, the height of a landscape one.
  const float side = size.x < size.y ? size.x : size.y;
  aspectRatio = side / defaultScreenWidth;
  const float height = side / defaultAspectRatio;
  rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, side);
  rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
  AdsSettings& settings = AdsManager::SettingsAds();
  settings.customSafeBannerArea = static_cast<std::int32_t>(height);
  if (isDebug)
    engine::Debug::Log("customSafeBannerArea Changed: " + std::to_string(settings.customSafeBannerArea) +
                       " aspectRatio: " + engine::ui::Format::Number(aspectRatio, "#0.000"));
}

void AdsBannerObj::SetActive(bool active) {
  gameObject().SetActive(active);
}

}  // namespace Base::Ads
