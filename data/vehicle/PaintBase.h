// A paint element of the framework paint collection: its colour and material.
#pragma once

#include <array>
#include <string>

#include "data/vehicle/ItemBase.h"

namespace Base {

struct PaintBase : ItemBase {
  /// RGBA.
  std::array<float, 4> color{1, 1, 1, 1};
  std::string material;
};
STUNTLINE_RECORD_DERIVED(PaintBase, ItemBase, "PaintBase", color, material)

}  // namespace Base
