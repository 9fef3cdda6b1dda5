#include "data/items/ItemData.h"

#include <cctype>
#include <limits>

#include "core/Saturating.h"
#include "engine/storage/Prefs.h"

namespace Base {

engine::DateTime ItemData::timeTrial() {
  if (_timeTrial == 0) _timeTrial = ParseNumber(engine::Prefs::GetString(id, "0"));
  return FromTicks(_timeTrial);
}

void ItemData::timeTrial(engine::DateTime value) {
  _timeTrial = ToTicks(value);
  engine::Prefs::SetString(id, std::to_string(_timeTrial));
  (void)engine::Prefs::Save();  // a failure is logged, and the change goes out with the next save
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

// Ticks come from the save and the preferences as any int64. The epoch is a whole number of milliseconds,
// so reading divides first and cannot overflow; writing saturates.
std::int64_t ItemData::ToTicks(engine::DateTime value) {
  const std::int64_t milliseconds = value.time_since_epoch().count();
  return Saturating::Mul(Saturating::Add(milliseconds, kUnixEpochMilliseconds), kTicksPerMillisecond);
}

engine::DateTime ItemData::FromTicks(std::int64_t ticks) {
  return engine::DateTime(std::chrono::milliseconds(ticks / kTicksPerMillisecond - kUnixEpochMilliseconds));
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
