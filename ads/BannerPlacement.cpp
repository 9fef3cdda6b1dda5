/*
 * Converts pixel sizes to units, derives how far the banner's corner can travel within the safe
 * area, and picks the corner for the position.
 */
#include "ads/BannerPlacement.h"

#include <cmath>

namespace Base::Ads {
namespace {

// Drops the fraction towards zero, so 80.9 gives 80.
int Whole(double value) {
  return static_cast<int>(value);
}

}  // namespace

BannerSpot PlaceBanner(const BannerScreen& screen, BannerPos position, AdOffset offset, double widthPixels,
                       double heightPixels, float widthDefault, float heightDefault) {
  double bannerW = widthPixels / screen.scale;
  double bannerH = heightPixels / screen.scale;
  // A scale of 0 makes the division infinite or NaN; the default size then takes over.
  if (!std::isfinite(bannerW)) bannerW = widthDefault;
  if (!std::isfinite(bannerH)) bannerH = heightDefault;
  const sdk::ads::SafeArea& safe = screen.safeArea;
  const double ratioSafe = safe.width / safe.height;
  // The service reports 0 before it knows the device; 832 units is a wide phone's.
  const double adScreenW = screen.deviceSafeWidth > 0 ? screen.deviceSafeWidth : 832;
  const double adScreenH = adScreenW / ratioSafe;
  const double perPixel = adScreenH / safe.height;
  const double navigation = perPixel * safe.y;
  const int xMax = Whole(adScreenW - bannerW);
  const int yMax = Whole(adScreenH - bannerH);
  const int yMaxFull = Whole(navigation + yMax);
  const int yMid = Whole(yMax * 0.5);
  const int xHalf = Whole(xMax * 0.5);
  const int x0 = offset.x;
  // Offsets count upwards while the result counts downwards, hence the sign change.
  const int y0 = -offset.y;
  AdOffset spot;
  switch (position) {
    case BannerPos::Center:
      spot = {x0 + xHalf, y0 + yMid};
      break;
    case BannerPos::TopCenter:
      spot = {xHalf + x0, y0};
      break;
    // Example: scale 2, a safe area of 800 × 1600 pixels, a safe width of 400 and a 640 × 100
    // pixel banner give 320 × 50 units, adScreenH 800, xMax 80 and yMax 750; offset (0, 10) then
    // yields (40, 740).
    case BannerPos::BottomCenter:
      spot = {x0 + xHalf, y0 + yMax};
      break;
    case BannerPos::LeftCenter:
      spot = {x0, y0 + yMid};
      break;
    case BannerPos::RightCenter:
      spot = {x0 + xMax, y0 + yMid};
      break;
    // Any other value, None included, ignores the offset and uses yMaxFull, which is yMax plus
    // safe.y in units.
    default:
      spot = {xHalf, yMaxFull};
      break;
  }
  return {spot, "scale " + std::to_string(screen.scale) + " banner " + std::to_string(bannerW) + "x" +
                    std::to_string(bannerH) + " adScreen " + std::to_string(adScreenW) + "x" +
                    std::to_string(adScreenH) + " navigation " + std::to_string(navigation) + " xMax " +
                    std::to_string(xMax) + " yMax " + std::to_string(yMax) + " yMaxFull " +
                    std::to_string(yMaxFull) + " yMid " + std::to_string(yMid)};
}

}  // namespace Base::Ads
