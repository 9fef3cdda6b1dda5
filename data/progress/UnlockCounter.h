// The countdown-unlock rule shared by items, wheels, modes and seasons: a record holds what is still
// missing and is unlocked once that reaches zero or less.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Saturating.h"

namespace Base::Brimwood::UnlockCounter {

/// Adds `value` to the first record with `id`, or appends one starting at `unlockPrice` + `value`; then
/// settles its flag. Answers the record.
template <class Record>
Record& Apply(std::vector<Record>& list, std::int32_t id, std::int32_t unlockPrice, std::int32_t value) {
  auto it = std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.id == id; });
  Record* record = nullptr;
  if (it != list.end()) {
    record = &*it;
    record->currentUnlockAmount = Saturating::Add(record->currentUnlockAmount, value);
  } else {
    Record created{};
    created.id = id;
    created.isUnlocked = false;
    created.currentUnlockAmount = Saturating::Add(unlockPrice, value);
    record = &list.emplace_back(std::move(created));
  }
  record->isUnlocked = record->currentUnlockAmount <= 0;
  return *record;
}

}  // namespace Base::Brimwood::UnlockCounter
