// A driver character of the framework character collection.
#pragma once

#include "data/items/ItemData.h"

namespace Base {

struct CharacterData : ItemData {};
STUNTLINE_RECORD_DERIVED(CharacterData, ItemData, "CharacterData")

}  // namespace Base
