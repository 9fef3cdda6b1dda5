// Screen positions for banners and medium rectangles.
#pragma once

#include <cstdint>

namespace Base::Ads {

enum class BannerPos : std::int32_t {
  None = 0,
  Center = 1,
  TopCenter = 2,
  BottomCenter = 3,
  LeftCenter = 4,
  RightCenter = 5
};

}  // namespace Base::Ads
