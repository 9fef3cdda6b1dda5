// What the driver can wear (hats, outfits): a thumbnail, its tint and the model template.
#pragma once

#include <array>
#include <string>

#include "data/items/ItemData.h"

namespace Base {

struct WearableData : ItemData {
  std::string thumbnail;
  /// RGBA.
  std::array<float, 4> thumbnailColor{1, 1, 1, 1};
  /// The name of the model's template ("template" is a keyword here).
  std::string template_;
};
STUNTLINE_RECORD_DERIVED(WearableData, ItemData, "WearableData", thumbnail, thumbnailColor, template_)

}  // namespace Base
