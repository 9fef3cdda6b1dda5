// One purchasable or unlockable framework item: price, ownership, selection, use count and free trial.
#pragma once

#include <cstdint>
#include <string>

#include "data/items/CurrencyType.h"
#include "engine/app/Clock.h"
#include "engine/storage/Record.h"

namespace Base {

struct ItemData {
  std::string name;
  /// Derived from `name` by ItemDatas::UpdateIdByName; also the preferences key of the trial end.
  std::string id;
  std::string idThumb;
  std::int32_t index = 0;
  std::string description;
  bool isPublish = true;
  CurrencyType unlock = CurrencyType::Level;
  std::int32_t unlockPrice = 1;
  bool isUnlocked = false;
  CurrencyType currencyType = CurrencyType::Soft;
  std::int32_t price = 1;
  CurrencyType isOwnerBy = CurrencyType::Soft;
  std::int32_t isOwnerPay = 0;
  bool isOwner = false;
  bool isSelected = false;
  /// Uses; the most used item is the favourite.
  std::int32_t count = -1;
  /// End of a free trial in 100-nanosecond ticks since 0001-01-01; 0 until read from the preferences.
  std::int64_t _timeTrial = 0;

  /// Ticks between 0001-01-01 and 1970-01-01.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kUnixEpochMilliseconds = kUnixEpochTicks / kTicksPerMillisecond;

  /// The trial end; read once from the preferences under `id` while `_timeTrial` is 0.
  engine::DateTime timeTrial();
  /// Keeps the trial end and stores it under `id` in the preferences, flushed at once.
  void timeTrial(engine::DateTime value);
  bool isTrial();
  /// Takes the saved state of `saved`: count, selection, unlock, ownership and what it was paid with.
  void TakeSavedState(const ItemData& saved);

  static std::int64_t ToTicks(engine::DateTime value);
  static engine::DateTime FromTicks(std::int64_t ticks);
  /// A 64-bit integer in number style: sign, digits, thousands separators, a point with zero decimals;
  /// 0 for anything else.
  static std::int64_t ParseNumber(const std::string& text);
};
STUNTLINE_RECORD(ItemData, "ItemData", name, id, idThumb, index, description, isPublish, unlock, unlockPrice,
                 isUnlocked, currencyType, price, isOwnerBy, isOwnerPay, isOwner, isSelected, count,
                 _timeTrial)

}  // namespace Base
