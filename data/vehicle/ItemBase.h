// A framework item with a thumbnail: the base of wheels, paints and glass.
#pragma once

#include <string>

#include "data/items/ItemData.h"

namespace Base {

struct ItemBase : ItemData {
  std::string thumbnail;
};
STUNTLINE_RECORD_DERIVED(ItemBase, ItemData, "ItemBase", thumbnail)

}  // namespace Base
