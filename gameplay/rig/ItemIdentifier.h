// Which catalogue item an object was made from: its list and its id.
#pragma once

#include <cstdint>

#include "data/catalogue/ItemType.h"
#include "engine/object/Component.h"

namespace Base::Brimwood {

class ItemIdentifier : public engine::Component {
 public:
  ItemType type = ItemType::None;
  /// The catalogue id.
  std::int32_t id = 0;
};

}  // namespace Base::Brimwood
