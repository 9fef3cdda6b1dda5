// The banner's share of the screen, raised for the interface to keep clear of it: the safe-area
// rectangles of the screens move the edge on the banner's side, the banner placeholders show while ads
// are shown. Nothing moves while no one listens.
#pragma once

#include "ads/BannerPos.h"
#include "engine/event/Event.h"

namespace Base::Ads {

class BannerArea {
 public:
  /// (fraction of the root rectangle's height, position): BottomCenter raises the lower edges by that
  /// fraction, TopCenter lowers the upper ones, None gives them back the edges they had when created.
  static inline engine::Event<float, BannerPos> OnArea;
  /// The banner placeholders are shown (true) or hidden.
  static inline engine::Event<bool> OnPlaceholders;
};

}  // namespace Base::Ads
