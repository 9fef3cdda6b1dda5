// The purchase steps an IAP analytics event is named after.
#pragma once

#include <cstdint>
#include <string_view>

namespace Base {

enum class IAPStatus : std::int32_t { Show = 0, Click = 1, Success = 2, Failed = 3 };

constexpr std::string_view IAPStatusName(IAPStatus status) {
  switch (status) {
    case IAPStatus::Show:
      return "Show";
    case IAPStatus::Click:
      return "Click";
    case IAPStatus::Success:
      return "Success";
    case IAPStatus::Failed:
      return "Failed";
  }
  return "?";
}

}  // namespace Base
