// A framework item with a thumbnail: the base of wheels, paints and glass.
#pragma once

#include <string>

#include "data/items/ItemData.h"
#include "data/items/NamedTemplate.h"

namespace Base {

struct ItemBase : ItemData {
  std::string thumbnail;

  /// The model: the named template of `id`; nullptr (logged) when absent.
  const engine::Prefab* Template() const { return NamedTemplate(id); }
};
STUNTLINE_RECORD_DERIVED(ItemBase, ItemData, "ItemBase", thumbnail)

}  // namespace Base
