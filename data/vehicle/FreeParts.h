// The reset of the paint and glass collections: after the item reset every element is usable again, owned
// and unlocked, but none selected and none used.
#pragma once

#include "data/items/ItemDatas.h"

namespace Base::FreeParts {

template <class T>
void Reset(ItemDatas<T>& parts) {
  parts.ItemDatas<T>::ResetData();
  parts.UpdateIndex();
  for (T& e : parts.list) {
    e.isUnlocked = true;
    e.isOwner = true;
    e.isSelected = false;
    e.count = 0;
  }
}

}  // namespace Base::FreeParts
