// A placeholder with the banner strip's shape: it measures the strip for the current screen from its
// parent's rectangle and keeps the height as the settings' customSafeBannerArea, which the banner-safe
// rectangles keep clear. Shown while ads are shown (BannerArea::OnPlaceholders).
#pragma once

#include "engine/event/Connection.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {

class AdsBannerObj final : public engine::Behaviour {
 public:
  /// Its own component when scene assembly left it empty; without one no parent is adopted.
  engine::Ref<engine::ui::AspectRatioFitter> aspectRatioFitter;
  /// Its own rectangle when scene assembly left it empty.
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// The area the banner strip spans: the parent's rectangle, adopted on the first check.
  engine::Ref<engine::ui::RectTransform> parent;
  /// The screen width a phone banner is designed for.
  float defaultScreenWidth = 480;
  /// Width ÷ height of the banner strip.
  float defaultAspectRatio = 6.8f;
  /// The last scale measured (the parent's side ÷ defaultScreenWidth); only logged.
  float aspectRatio = 6.8f;
  /// The parent's size at the last check.
  engine::Vector2 parentSizeDelta;
  /// Logs every change of the measured area.
  bool isDebug = false;

  void Awake() override;
  void OnDestroy() override;
  /// After the frame's updates, so that the parent's size is the one the frame ends with.
  void LateUpdate() override { CheckRatio(); }

  /// When the parent's size changed: the strip spans the parent's shorter side at defaultAspectRatio,
  /// and its height, truncated, becomes customSafeBannerArea.
  void CheckRatio();
  /// Shows or hides the placeholder's object.
  void SetActive(bool active);

 private:
  engine::ScopedConnection placeholders_;
};

}  // namespace Base::Ads
