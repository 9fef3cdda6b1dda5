// How a framework item is unlocked or paid for.
#pragma once

#include <cstdint>
#include <string_view>

namespace Base {

enum class CurrencyType : std::int32_t { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 };

/// The enumerator's name, for log lines; "" for a value outside the enumeration.
constexpr std::string_view ToString(CurrencyType value) {
  constexpr std::string_view kNames[] = {"Level", "Ad", "Soft", "Hard", "VIP", "Other"};
  const auto i = static_cast<std::int32_t>(value);
  return i >= 0 && i < 6 ? kNames[i] : std::string_view();
}

}  // namespace Base
