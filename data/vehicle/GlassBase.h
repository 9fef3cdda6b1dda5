// A glass element of the framework glass collection: its material.
#pragma once

#include <string>

#include "data/vehicle/ItemBase.h"

namespace Base {

struct GlassBase : ItemBase {
  std::string material;
};
STUNTLINE_RECORD_DERIVED(GlassBase, ItemBase, "GlassBase", material)

}  // namespace Base
