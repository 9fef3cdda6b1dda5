// An interface rectangle that keeps clear of the banner: the edge on the banner's side moves by the banner's
// share of the screen (BannerArea::OnArea), the other edges stay as they were built.
#pragma once

#include "ads/BannerPos.h"
#include "engine/event/Connection.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {

class AdsBannerArea final : public engine::Behaviour {
 public:
  /// Its own rectangle when scene assembly left it empty.
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// The anchors as they were when the area was created.
  engine::Vector2 anchorMin;
  engine::Vector2 anchorMax;

  void Awake() override;
  /// Asks the ads manager for the current area once it is initialised (it tells every area after that).
  void OnEnable() override;
  void OnDestroy() override;

  /// `newAnchor` is a fraction of the screen height: BottomCenter raises the lower edge by it, TopCenter
  /// lowers the upper one, any other position restores both. Nothing when the settings use no banner.
  void SetArea(float newAnchor, BannerPos bannerPos);

 private:
  engine::ScopedConnection area_;
};

}  // namespace Base::Ads
