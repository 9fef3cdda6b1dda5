// Where a banner goes for a position and an offset, in density-independent units inside the screen's
// safe area: the arithmetic AdmobHelper::SetAdCustomPosition places banners by, apart so that it can be
// checked on any screen.
#pragma once

#include <string>

#include "ads/BannerPos.h"
#include "sdk/ads/AdNetwork.h"

namespace Base::Ads {

/// Two whole numbers: an offset, or a banner's top-left corner.
struct AdOffset {
  int x = 0;
  int y = 0;
  bool operator==(const AdOffset&) const = default;
};

/// The device as the ad service measures it.
struct BannerScreen {
  /// Pixels per unit.
  double scale = 1;
  sdk::ads::SafeArea safeArea;
  /// The service's safe width in units; 0 when it does not know it.
  double deviceSafeWidth = 0;
};

struct BannerSpot {
  AdOffset position;
  /// The figures it was computed from, for the debug log.
  std::string workings;
};

/// The top-left corner of a banner `widthPixels` × `heightPixels` (a default size in units stands in
/// for a dimension that does not convert) at `position`, moved by `offset` (y upwards).
BannerSpot PlaceBanner(const BannerScreen& screen, BannerPos position, AdOffset offset, double widthPixels,
                       double heightPixels, float widthDefault, float heightDefault);

}  // namespace Base::Ads
