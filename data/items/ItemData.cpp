#include "data/items/ItemData.h"

#include <cctype>
#include <limits>

#include "engine/storage/Prefs.h"

namespace Base {

engine::DateTime ItemData::timeTrial() {
  if (_timeTrial == 0) _timeTrial = ParseNumber(engine::Prefs::GetString(id, "0"));
  return FromTicks(_timeTrial);
}

void ItemData::timeTrial(engine::DateTime value) {
  _timeTrial = ToTicks(value);
  engine::Prefs::SetString(id, std::to_string(_timeTrial));
  engine::Prefs::Save();
}

bool ItemData::isTrial() {
  return timeTrial() > engine::Clock::LocalNow();
}

void ItemData::TakeSavedState(const ItemData& saved) {
  count = saved.count;
  isSelected = saved.isSelected;
  isUnlocked = saved.isUnlocked;
  isOwnerBy = saved.isOwnerBy;
  isOwnerPay = saved.isOwnerPay;
  isOwner = saved.isOwner;
}

std::int64_t ItemData::ToTicks(engine::DateTime value) {
  return value.time_since_epoch().count() * 10'000 + kUnixEpochTicks;
}

engine::DateTime ItemData::FromTicks(std::int64_t ticks) {
  return engine::DateTime(std::chrono::milliseconds((ticks - kUnixEpochTicks) / 10'000));
}

std::int64_t ItemData::ParseNumber(const std::string& text) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Accumulate as a negative number so that the minimum 64-bit value parses too.
  std::int64_t value = 0;
  bool digits = false;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ','); ++i) {
    if (text[i] == ',') continue;
    const int d = text[i] - '0';
    if (value < (std::numeric_limits<std::int64_t>::min() + d) / 10) return 0;
    value = value * 10 - d;
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] == '0'; ++i) {
    }
  }
  skipBlanks();
  if (!digits || i != text.size()) return 0;
  if (!negative && value == std::numeric_limits<std::int64_t>::min()) return 0;
  return negative ? value : -value;
}

}  // namespace Base
