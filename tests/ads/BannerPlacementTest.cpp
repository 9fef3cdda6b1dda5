// Where a banner goes for each position and offset, inside the safe area of devices with and without a
// cut-out, and when the device cannot convert the banner's size.
#include "ads/BannerPlacement.h"

#include <gtest/gtest.h>

namespace Base::Ads {
namespace {

TEST(BannerPlacementTest, EachPositionPutsTheBannerAtItsPlaceInsideTheSafeArea) {
  // A 1280 × 720 screen at one pixel per unit: a 300 × 250 rectangle has 980 units of room across and
  // 470 down.
  const BannerScreen plain{1, {0, 0, 1280, 720}, 1280};
  // Two pixels per unit, a 100-pixel bar at the bottom: 500 × 900 units above 50 units of bar.
  const BannerScreen cutOut{2, {0, 100, 1000, 1800}, 500};
  // The service does not know the safe width yet: 832 units across.
  const BannerScreen unknownWidth{2, {0, 0, 1664, 936}, 0};
  struct Case {
    const char* name;
    BannerScreen screen;
    BannerPos position;
    AdOffset offset;
    double widthPixels, heightPixels;
    AdOffset expected;
  };
  const Case cases[] = {
      {"centre", plain, BannerPos::Center, {}, 300, 250, {490, 235}},
      {"top", plain, BannerPos::TopCenter, {}, 300, 250, {490, 0}},
      {"bottom", plain, BannerPos::BottomCenter, {}, 300, 250, {490, 470}},
      {"left", plain, BannerPos::LeftCenter, {}, 300, 250, {0, 235}},
      {"right", plain, BannerPos::RightCenter, {}, 300, 250, {980, 235}},
      {"none: bottom of the whole screen", plain, BannerPos::None, {}, 300, 250, {490, 470}},
      {"an offset moves right and up", plain, BannerPos::Center, {10, 20}, 300, 250, {500, 215}},
      {"a negative offset moves down", plain, BannerPos::TopCenter, {0, -32}, 300, 250, {490, 32}},
      {"none ignores the offset", plain, BannerPos::None, {10, 20}, 300, 250, {490, 470}},
      {"adaptive bottom strip above a cut-out", cutOut, BannerPos::None, {}, 1000, 156, {0, 872}},
      {"bottom centre within the safe area", cutOut, BannerPos::BottomCenter, {}, 1000, 156, {0, 822}},
      {"an unknown safe width counts 832 units",
       unknownWidth,
       BannerPos::BottomCenter,
       {},
       640,
       100,
       {256, 418}},
      {"a scale of 0 takes the default size",
       {0, {0, 0, 1280, 720}, 1280},
       BannerPos::Center,
       {},
       300,
       250,
       {490, 235}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceBanner(c.screen, c.position, c.offset, c.widthPixels, c.heightPixels, 300, 250).position,
              c.expected);
  }
}

}  // namespace
}  // namespace Base::Ads
