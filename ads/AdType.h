// The advertisement formats every ad request and outcome names.
#pragma once

#include <cstdint>

namespace Base::Ads {

enum class AdType : std::int32_t {
  Inter = 0,
  Reward = 1,
  Banner = 2,
  AppOpen = 3,
  /// Medium rectangle (300×250 banner).
  Mrec = 4,
  InterReward = 5,
  /// Interstitial shown at start-up.
  InterOpen = 6,
  /// Medium rectangle shown at start-up.
  MrecOpen = 7,
  /// Medium rectangle shown full-screen in place of an interstitial.
  MrecInter = 8,
  InGame = 9,
  Native = 10,
};

}  // namespace Base::Ads
