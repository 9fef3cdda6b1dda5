// A character of the garage; a catalogue item with nothing of its own.
#pragma once

#include "data/catalogue/BaseItemData.h"

namespace Base::Brimwood {

struct CharacterItemData : BaseItemData {};
STUNTLINE_RECORD_DERIVED(CharacterItemData, BaseItemData, "CharacterItemData")

}  // namespace Base::Brimwood
